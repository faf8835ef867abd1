#pragma once

#include "engine/engine.h"
#include "platform/sandbox/ads/sandbox_ad_presenter.h"
#include "platform/sandbox/sandbox_presenter.h"

namespace quorvex::scenes {

/// Draws what the stand-ins show, over every scene as a phone would.
class SandboxScreens final : public platform::SandboxPresenter, public platform::SandboxAdPresenter {
public:
    void ShowDialog(platform::SandboxDialog dialog, Answer onAnswer) override;
    Node& ShowBanner(platform::SandboxAd ad) override;
    bool ShowFullScreen(platform::SandboxAd ad) override;

private:
    Handle<Node> fullScreenAd;
};

}  // namespace quorvex::scenes
