/*
 * Tracks whether the network holds a view and whether it is shown, so that hiding or destroying
 * twice reaches the network once.
 */
#include "services/ads/adapters/banner_slot.h"

namespace quorvex::services {

void BannerSlot::Show() {
    visible = true;
    network.Show(Unit());
}

void BannerSlot::Hide() {
    if (std::exchange(visible, false)) network.HideBanner(Unit());
}

void BannerSlot::DestroyView() {
    visible = false;
    if (std::exchange(created, false)) network.Destroy(Unit());
}

// Later requests load into the existing view, unless DestroyView has cleared the flag.
void BannerSlot::Request() {
    if (!std::exchange(created, true)) network.CreateBanner(Unit(), layout);
    AdSlot::Request();
}

}  // namespace quorvex::services
