#pragma once

#include "engine/async/task.h"
#include "engine/base/object.h"
#include "platform/reporting/attribution.h"
#include "platform/sandbox/sandbox_memory.h"

namespace quorvex::platform {

/// Attributes the install to whatever its settings name, and reports that whenever it differs from the last run's.
/// Tracked events go to the log and no further.
/// Settings under "attribution": `network` (empty while unknown), `campaign`, `costAmount`, `eventsFail`.
class SandboxAttribution final : public Attribution, public engine::Object {
public:
    struct Source {
        /// Empty while nothing is known.
        std::string network, campaign;
        /// Negative for none.
        double costAmount = -1;

        bool operator==(const Source&) const = default;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Source, network, campaign, costAmount)
    };

    void Start(AttributionConfig startConfig) override;
    std::optional<AttributionRecord> Current() const override;
    void TrackEvent(std::string token) override;

private:
    engine::Task<> FindSource();
    engine::Task<> Deliver(std::string token);

    SandboxMemory memory{"sandbox_attribution.json"};
    Source known;
    AttributionConfig config;
};

}  // namespace quorvex::platform
