/*
 * Runs a countdown on an ad screen and reports through `onClosed` whether it was watched to the
 * end. Every way of closing leads to `Close`, while `CountDown` sets the `watched` flag that
 * `Close` passes on.
 */
#include "scenes/sandbox/placeholder_ad.h"

#include "scenes/sandbox/sandbox_words.h"

namespace quorvex::scenes {
namespace {

// Caps the countdown: an ad of 5000 seconds counts from 3600, one of 14.6 from 15.
constexpr float kLongestAdSeconds = 3600;

}  // namespace

void PlaceholderAd::OnCreate() {
    setup.adButton->onClick.Subscribe(*this, setup.ad.onClicked);
    for (Event<>* closing : {&setup.closeButton->onClick, &setup.confirmButton->onClick, &setup.backKey->onBack}) {
        closing->Subscribe(*this, &PlaceholderAd::Close);
    }
    StartTask(CountDown());
}

void PlaceholderAd::OnEnable() {
    // The old scale is kept for `OnDisable`, as it need not have been 1.
    gameTimeScale = std::exchange(App().clock.timeScale, 0);
}

void PlaceholderAd::OnDisable() {
    App().clock.timeScale = gameTimeScale;
}

Task<> PlaceholderAd::CountDown() {
    const bool rewarded = setup.ad.format == platform::AdFormat::Rewarded;
    const auto counting =
        rewarded ? InGameLanguage({"Reward in", "Ödüle kalan:"}) : InGameLanguage({"Ends in", "Bitişe kalan:"});
    // Second by second, so that leaving the game does not count as watching.
    for (auto left = std::lround(std::min(setup.ad.seconds, kLongestAdSeconds)); left > 0; --left) {
        setup.countdownText->SetText(fmt::format("{} {}", counting, left));
        // Real seconds, because `OnEnable` has set the game's time scale to 0.
        co_await WaitForRealSeconds(1);
    }
    watched = true;
    setup.countdownText->SetText(rewarded ? InGameLanguage({"Reward earned", "Ödül kazanıldı"})
                                          : InGameLanguage({"Finished", "Bitti"}));
    setup.confirmButton->SetActive(true);
}

void PlaceholderAd::Close() {
    // Three events lead here, so a second one must not report the ad closed twice.
    if (!IsActiveAndEnabled()) return;
    SetActive(false);
    GetNode().Destroy();
    setup.ad.onClosed(watched);
}

}  // namespace quorvex::scenes
