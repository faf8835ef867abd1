#pragma once

#include <nlohmann/json.hpp>

#include "platform/reporting/analytics.h"

namespace quorvex::platform {

/// Appends each event as one line to `analytics.jsonl` in the data folder.
class SandboxAnalytics final : public Analytics {
public:
    struct Settings {
        bool fails = false;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, fails)
    };

    explicit SandboxAnalytics(Settings chosen) : settings(chosen) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    Settings settings;
};

}  // namespace quorvex::platform
