#pragma once

#include "platform/reporting/analytics.h"

namespace quorvex::platform {

/// Appends each event as one line to `analytics.jsonl` in the data folder.
/// Settings under "analytics": `fails`.
class SandboxAnalytics final : public Analytics {
public:
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace quorvex::platform
