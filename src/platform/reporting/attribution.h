#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorvex::platform {

/// Where an install came from.
struct AttributionRecord {
    std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid, costType;
    std::optional<double> costAmount;
    std::string costCurrency, fbInstallReferrer;

    bool operator==(const AttributionRecord&) const = default;
};

/// What became of one tracked event.
struct TrackingReport {
    std::string adid, message, eventToken;
};

enum class AttributionEnvironment { Production, Sandbox };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowSuppressedLogging = false, logsInfo = false;
    bool sendInBackground = false, trackPreinstalls = false, openDeferredLinks = false;

    // These run on the main thread.
    std::function<void(const AttributionRecord&)> attributionChanged;
    std::function<void(const TrackingReport&)> eventSucceeded, eventFailed;
};

/// The service that ties installs and milestones to the campaigns that brought them.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(AttributionConfig config) = 0;
    /// Nothing until the service has found out.
    virtual std::optional<AttributionRecord> Current() const = 0;
    virtual void TrackEvent(std::string token) = 0;
};

}  // namespace quorvex::platform
