#pragma once

#include "core/back_press/back_pressable_object.h"
#include "platform/sandbox/ads/sandbox_ad_presenter.h"

namespace quorvex::scenes {

/// A stand-in's full-screen ad. It counts down, and can be closed at any time. Game time stands still behind it, as it
/// does behind a real one, so that nobody loses a turn to it.
class PlaceholderAd final : public Component {
public:
    struct Setup {
        platform::SandboxAd ad;
        Handle<Label> countdownText;
        /// `confirmButton` appears when the countdown ends.
        Handle<Button> adButton, closeButton, confirmButton;
        Handle<core::BackPressableObject> backKey;
    };

    explicit PlaceholderAd(Setup adSetup) : setup(std::move(adSetup)) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> CountDown();
    void Close();

    Setup setup;
    float gameTimeScale = 1;
    bool watched = false;
};

}  // namespace quorvex::scenes
