#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvex::platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// The service that counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// The parameters keep their order. Throws when the service does not take the event.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace quorvex::platform
