/*
 * Answers whether the device is in a region with its own privacy notice, asking in turn the run's
 * memory, the stored preference and a geolocation lookup. Callers that arrive during a lookup wait
 * for the same one.
 */
#include "services/consent/tarvel_gdpr_utilities.h"

#include "engine/engine.h"
#include "platform/geolocation.h"

namespace quorvex::services {
namespace {

constexpr auto IsCustomGdprRegionKey = "com.tarvel.isCustomGdprRegion";
// Distinct from the stored answers 0 and 1, so a stored "no" is not taken for a missing answer.
constexpr int kNotLookedUp = -1;

struct Region {
    std::optional<bool> isCustom;
    /// Shared by everyone who asks while it runs.
    TaskHandle lookup;
};

}  // namespace

Task<bool> TarvelGdprUtilities::IsCustomGdprRegion() {
    auto& region = Slot<Region>();
    if (!region.isCustom && !region.lookup.IsRunning()) {
        const int stored = App().preferences.GetInt(IsCustomGdprRegionKey, kNotLookedUp);
        if (stored == kNotLookedUp) {
            region.lookup = StartTask(App().lifetime, SetCustomGdprRegion());
        } else {
            region.isCustom = stored == 1;
        }
    }
    co_await region.lookup;
    co_return region.isCustom.value_or(false);
}

Task<> TarvelGdprUtilities::SetCustomGdprRegion() {
    bool custom = false;
    try {
        const platform::IPInfo place = co_await Service<platform::Geolocation>().Locate();
        custom = place.country == "US" && (place.region == "California" || place.region == "Virginia");
        // Written only after a successful lookup; a failure leaves the preference unset, so the
        // next run tries again.
        App().preferences.SetInt(IsCustomGdprRegionKey, custom ? 1 : 0);
        App().preferences.Flush();
    } catch (const std::exception& exception) {
        LogError("Exception : {}", exception.what());
    }
    // Set on failure too, which stops further lookups in this run.
    Slot<Region>().isCustom = custom;
}

}  // namespace quorvex::services
