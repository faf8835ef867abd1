#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/json_text.h"

namespace quorvex::platform {

/// One stand-in's section of `sandbox.json` in the data folder, as the file stands now:
///
///     {"remoteConfig": {"fetch": "throttled", "delaySeconds": 2}}
///
/// Whatever is missing answers its default. So does whatever is wrong, after one error in the log for the whole run.
/// Main thread only.
class SandboxSettings {
public:
    static constexpr std::string_view kFileName = "sandbox.json";

    /// Reads the file: make one for a request, not for every frame.
    explicit SandboxSettings(std::string sectionName);

    template <typename T>
    T Get(const char* key, T fallback) const {
        try {
            ReadJsonMember(section, key, fallback);
        } catch (const std::exception& error) {
            Complain(key, error.what());
        }
        return fallback;
    }
    std::string Get(const char* key, const char* fallback) const { return Get(key, std::string(fallback)); }

    /// One of the words. The first is the default.
    std::string Choice(const char* key, std::initializer_list<std::string_view> words) const;

private:
    void Complain(std::string_view key, std::string_view problem) const;

    std::string name;
    OrderedJson section = OrderedJson::object();
};

}  // namespace quorvex::platform
