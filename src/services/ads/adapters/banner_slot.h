/*
 * Adds a view and its visibility to the loading of AdSlot.
 */
#pragma once

#include "services/ads/adapters/ad_slot.h"

namespace quorvex::services {

/// A network's banner.
class BannerSlot : public AdSlot {
public:
    BannerSlot(platform::AdNetwork& adNetwork, Setup slotSetup, platform::BannerLayout bannerLayout)
        : AdSlot(adNetwork, std::move(slotSetup)), layout(std::move(bannerLayout)) {}

    // Show does not test this itself, so callers have to ask first.
    bool IsLoaded() const { return State() == LoadState::Loaded; }
    bool IsVisible() const { return visible; }

    void Show();
    void Hide();
    void DestroyView();

protected:
    void Request() override;

private:
    platform::BannerLayout layout;
    // A view can be created and loaded while hidden, so the two flags are kept apart.
    bool created = false, visible = false;
};

}  // namespace quorvex::services
