/*
 * Shows one of two looks of the same button, passes presses of either to one listener, and runs
 * the swell and shine as a looping sequence. The sequence ends itself once the button in view
 * cannot be pressed, and OnEnable or a new listener starts it again.
 */
#include "menus/home/play_button.h"

#include "core/localization/localize_me.h"
#include "core/player/player_data.h"
#include "level_ui/hud/money_indicator.h"

namespace quorvex::menus {
namespace {

using level_ui::MoneyIndicator;

/// The shine's way, in button widths from the right edge: it starts and ends out of sight.
constexpr float kInitialScrollPos = 1.2f, kLastScrollPos = -0.2f;
constexpr float kShineInterval = 2, kShineSeconds = 0.6f;
constexpr float kSwell = 1.1f, kSwellSeconds = 0.5f;

}  // namespace

void PlayButton::SetCurrentPlayButtonType(PlayButtonType type) {
    currentPlayButtonType = type;
    parts.normal.button->SetActive(type == PlayButtonType::Normal);
    parts.hard.button->SetActive(type == PlayButtonType::Hard);
}

void PlayButton::SetPlayButtonListener(std::function<void()> action) {
    const bool on = action != nullptr;
    // An empty action leaves the former listener stored; it is the buttons' state alone that then
    // stops a press.
    if (on) listener = std::move(action);
    for (const Look& look : {parts.normal, parts.hard}) look.button->SetInteractable(on);
    // A sequence that is still running is kept, so repeated calls do not stack a second one on the
    // same scale.
    if (on && IsActiveAndEnabled() && !shining.IsActive()) Shine(0);
}

void PlayButton::OnCreate() {
    for (const Look& look : {parts.normal, parts.hard}) {
        look.button->onClick.Subscribe(*this, [this] {
            if (listener) listener();
        });
    }
    core::PlayerData::EncryptedDataContainerInstance().OnCurrentStreakPointChangedEvent.Subscribe(
        *this, &PlayButton::RefreshMoneyFlag);
    MoneyIndicator::OnMoneyMultiplierBuyedEvent().Subscribe(*this, &PlayButton::RefreshMoneyFlag);
}

void PlayButton::OnEnable() {
    // A sequence that was killed midway leaves the button swollen and the band partway across, so
    // both go back to their start.
    KillTweens(GetNode());
    GetNode().scale = Vec2{1};
    PlaceShine(kInitialScrollPos);
    RefreshMoneyFlag();
    shining.Kill();
    Shine(kShineInterval);
}

void PlayButton::RefreshMoneyFlag() {
    const float multiplier = MoneyIndicator::CurrentMoneyMultiplier();
    core::LocalizeMe::Show(*parts.moneyMultiplierText, core::LocalizationContents::STREAK_BONUS_ICON,
                           MoneyIndicator::BonusPercent(multiplier));
    parts.moneyMultiplierFlagObj->SetActive(multiplier > 1);
    parts.spreadingParticles->SetActive(multiplier > 1);
}

void PlayButton::PlaceShine(float scrollPos) {
    for (Node* shine : {parts.normal.shine.Get(), parts.hard.shine.Get()}) {
        // Both anchors move together, so the band keeps its width. A position of 1.2 puts them at
        // -0.2, off the left edge, and -0.2 puts them at 1.2, off the right.
        shine->anchorMin.x = shine->anchorMax.x = 1 - scrollPos;
    }
}

// One endless sequence, so that a menu that is left alone allocates nothing.
void PlayButton::Shine(float afterSeconds) {
    const auto placeShine = [this](float scrollPos) { PlaceShine(scrollPos); };
    // One round takes 0.5 + 0.6 + 0.5 + 2 = 3.6 seconds.
    shining =
        Sequence(*this)
            .AppendCallback([this] {
                // Looked at only as a round begins, so a swell under way still shrinks back before
                // the sequence ends.
                if (!CurrentLook().button->Interactable()) shining.Kill();
            })
            .Append(tween::Scale(GetNode(), kSwell, kSwellSeconds).SetEase(Ease::OutQuart))
            .Append(
                tween::Value(*this, kInitialScrollPos, kLastScrollPos, kShineSeconds, placeShine).SetEase(Ease::Linear))
            .Append(tween::Scale(GetNode(), 1, kSwellSeconds).SetEase(Ease::InQuart))
            .AppendInterval(kShineInterval)
            .SetLoops(Tween::kForever)
            .SetDelay(afterSeconds);
}

}  // namespace quorvex::menus
