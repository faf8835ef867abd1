#pragma once

#include <map>

#include "engine/engine.h"
#include "platform/remote_config.h"

namespace quorvex::platform {

/// Serves `remote_config.json` of the data folder: one object, read anew by every fetch. A fetch fails while the
/// device is offline or the file is not such an object. Its section of `sandbox.json` is "remoteConfig":
///
///     "available":    false fails the dependency check
///     "fetch":        "ok", "error", "throttled" or "cancelled"
///     "delaySeconds": how long each answer takes
class SandboxRemoteConfig final : public RemoteConfig {
public:
    static constexpr std::string_view kFileName = "remote_config.json";

    void SetLogLevel(LogLevel level) override { logLevel = level; }
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchOutcome)> done) override;
    void Activate() override { active = fetched; }
    FetchInfo Info() const override { return info; }
    std::vector<std::string> Keys() const override;
    std::optional<std::string> GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Later(std::function<void()> answer);
    FetchOutcome Download();
    FetchOutcome Fail(FetchFailureReason reason);
    static Values ReadFile();

    Values fetched, active;
    FetchInfo info;
    LogLevel logLevel = LogLevel::Error;
    Object requests;
};

}  // namespace quorvex::platform
