/*
 * Plays a remote config service whose answers come after a delay. Fetch fills `fetched` from a
 * file, and the values that Keys and GetValue serve do not change until Activate copies them to
 * `active`. `info` records how the last fetch went and also decides whether the next one may reuse
 * its result.
 */
#include "platform/sandbox/sandbox_remote_config.h"

#include "platform/device.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

constexpr const char* kSection = "remoteConfig";
constexpr float kDelaySeconds = 0.1f;
constexpr auto kThrottleTime = 1h;

Task<> AnswerAfter(float seconds, std::function<void()> answer) {
    co_await WaitForRealSeconds(seconds);
    answer();
}

}  // namespace

void SandboxRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Later([done = std::move(done)] {
        const bool available = SandboxSettings(kSection).Get("available", true);
        done(available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void SandboxRemoteConfig::Fetch(std::chrono::seconds cacheAge, std::function<void(FetchOutcome)> done) {
    // With a cache age of 60 s, a success 45 s ago is fresh and one exactly 60 s ago is not. An
    // age of 0 forces a download. The status must be Success, so a fetch made while another is
    // pending downloads too.
    const bool fresh =
        cacheAge > 0s && info.status == LastFetchStatus::Success && App().clock.UtcNow() - info.fetchTime < cacheAge;
    if (!fresh) info.status = LastFetchStatus::Pending;
    // Freshness is settled at the call, but the download itself runs after the delay and so sees
    // the settings and the network as they are then.
    Later([this, fresh, done = std::move(done)] { done(fresh ? FetchOutcome::Completed : Download()); });
}

std::vector<std::string> SandboxRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active) keys.push_back(key);
    return keys;
}

std::optional<std::string> SandboxRemoteConfig::GetValue(std::string_view key) const {
    const auto found = active.find(key);
    if (found == active.end()) return std::nullopt;
    return found->second;
}

void SandboxRemoteConfig::Later(std::function<void()> answer) {
    StartTask(requests, AnswerAfter(SandboxSettings(kSection).Get("delaySeconds", kDelaySeconds), std::move(answer)));
}

FetchOutcome SandboxRemoteConfig::Download() {
    const std::string order = SandboxSettings(kSection).Choice("fetch", {"ok", "error", "throttled", "cancelled"});
    if (order == "cancelled") return FetchOutcome::Cancelled;
    // Being offline comes before throttling: an offline device reports Error even if the settings
    // ask for "throttled".
    if (order == "error" || !Service<Device>().IsNetworkReachable()) return Fail(FetchFailureReason::Error);
    if (order == "throttled") {
        info.throttledEndTime = App().clock.UtcNow() + kThrottleTime;
        return Fail(FetchFailureReason::Throttled);
    }

    try {
        // Assigned once the whole file has been read, so a failed read leaves the values of the
        // previous fetch in place.
        fetched = ReadFile();
    } catch (const std::exception& error) {
        LogError("{}: {}. No remote values are fetched.", kFileName, error.what());
        return Fail(FetchFailureReason::Error);
    }
    // Replaces the whole record, so a failure reason or throttle end from an earlier fetch does
    // not linger.
    info = {.status = LastFetchStatus::Success, .fetchTime = App().clock.UtcNow()};
    if (logLevel == LogLevel::Info) LogInfo("Fetched {} remote values from {}", fetched.size(), kFileName);
    return FetchOutcome::Completed;
}

FetchOutcome SandboxRemoteConfig::Fail(FetchFailureReason reason) {
    info.status = LastFetchStatus::Failure;
    info.failureReason = reason;
    return FetchOutcome::Faulted;
}

SandboxRemoteConfig::Values SandboxRemoteConfig::ReadFile() {
    const OrderedJson file = ReadJsonObjectFile(App().dataFolder.Path() / kFileName);
    Values values;
    for (const auto& member : file.items()) {
        const OrderedJson& value = member.value();
        // Strings are stored without their quotes and other values as JSON text: "on" becomes on,
        // 2 becomes 2, and {"a":1} becomes {"a":1}.
        values[member.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace quorvex::platform
