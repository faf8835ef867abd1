#pragma once

#include <optional>
#include <string>

#include "core/runtime/singleton_behaviour.h"
#include "platform/reporting/attribution.h"

namespace quorvex::services {

/// Starts the attribution service, copies the install's source into analytics, and reports level milestones.
class AdjustController final : public core::SingletonBehaviour<AdjustController> {
public:
    struct Setup {
        std::string appToken;
        platform::AttributionEnvironment adjustEnvironment = platform::AttributionEnvironment::Production;
    };

    explicit AdjustController(Setup given) : SingletonBehaviour({.dontDestroyOnLoad = true}), setup(std::move(given)) {}

    /// A milestone counts only on its exact level, and only with enough play time behind it.
    static void TrackLevelCompleteAdjustEvent(int totalLevel, float totalDurationOfCompletedLevels,
                                              float durationRequiredPerLevel);
    static void TrackAdjustEvent(std::string token);
    static void LogAttribution(const std::optional<platform::AttributionRecord>& attribution);
    static bool AttributionLogged();

private:
    void OnStart() override;

    Setup setup;
};

}  // namespace quorvex::services
