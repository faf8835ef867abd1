#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "platform/ads/ad_network.h"

namespace quorvex::platform {

/// What a stand-in network shows in place of an ad.
struct SandboxAd {
    AdFormat format = AdFormat::Banner;
    std::string network;
    /// How long a full-screen ad counts down.
    float seconds = 0;
    std::function<void()> onClicked;
    /// Says whether the countdown had ended.
    std::function<void(bool watched)> onClosed;
};

/// Draws the stand-in networks' ads. The scenes provide it.
class SandboxAdPresenter {
public:
    virtual ~SandboxAdPresenter() = default;

    /// It stays at the top of the screen until its node is destroyed.
    virtual engine::Node& ShowBanner(SandboxAd ad) = 0;
    /// False when another ad already fills the screen.
    virtual bool ShowFullScreen(SandboxAd ad) = 0;
};

}  // namespace quorvex::platform
