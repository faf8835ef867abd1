/*
 * Offers the player the moves of a turn and turns each press into an event. Other code decides
 * through ActivateButtons which buttons can be pressed, and required states overrule it. The
 * vowel's label is set anew each round, and the spin button's looks follow the bus's lucky spin
 * flag at each round and when that booster is used.
 */
#include "level_ui/turn/spin_buttons_bar.h"

#include "core/localization/localize_me.h"
#include "flow/feedback/audio_manager.h"

namespace quorvex::level_ui {
namespace {

using Key = core::LocalizationContents;

constexpr float kFlipSeconds = 0.35f;

// No request leaves the button alone, even if a state is forced. With a request the forced state
// wins: asked true and forced false gives a disabled button.
void Activate(Control& button, std::optional<bool> asked, std::optional<bool> forced) {
    if (asked) button.SetInteractable(forced.value_or(*asked));
}

}  // namespace

void SpinButtonsBar::OnCreate() {
    // All three buttons share this guard, so once a move has begun and the step has changed, a
    // further press does nothing.
    const auto bind = [this](Button& button, void (*startMove)()) {
        button.onClick.Subscribe(*this, [startMove] {
            if (Bus().step == gameplay::TurnStep::ChooseAction) startMove();
        });
    };
    bind(*bar.spinButton, Spin);
    bind(*bar.buyVowelButton, BuyVowel);
    bind(*bar.guessButton, Guess);
    ActivateButtons({false, false, false});
    // No contestant is known yet, so the general price stands here until the first round brings
    // the buyer's own.
    core::LocalizeMe::Show(*bar.vowelButtonText, Key::VOWEL_BUTTON, core::Constants::BUY_VOWEL_COST());

    Events().NextRoundEvent.Subscribe(*this, [this](const gameplay::Contestant& contestant) {
        ShowVowelPrice(contestant);
        DressSpinButton();
    });
    Events().LuckySpinBoosterUsedEvent.Subscribe(*this, &SpinButtonsBar::DressSpinButton);
}

void SpinButtonsBar::EnablePanel(bool on) {
    // Ends the earlier tween along with its completion, which could otherwise hide a panel that
    // has just been shown again.
    KillTweens(GetNode());
    if (on) SetActive(true);
    // The panel is active before it starts to appear, but is switched off only after the tween for
    // hiding has ended.
    tween::Scale(GetNode(), on ? 1.f : -1.f, kFlipSeconds).SetEase(Ease::OutBack).OnComplete(*this, [this, on] {
        SetActive(on);
    });
}

void SpinButtonsBar::ActivateButtons(ButtonStates states) {
    Activate(*bar.buyVowelButton, states.vowel, forceButtonStates.vowel);
    Activate(*bar.spinButton, states.spin, forceButtonStates.spin);
    Activate(*bar.guessButton, states.guess, forceButtonStates.guess);
    // The icons go by the button and not by the request, which may have been overruled or left
    // out.
    bar.buyVowelButtonIconImage->SetActive(bar.buyVowelButton->Interactable());
    bar.guessButtonIconImage->SetActive(bar.guessButton->Interactable());
}

// The new states also serve as the request, so they apply at once. One that is left out lifts its
// earlier force, but its button changes only at the next request that names it.
void SpinButtonsBar::SetRequiredButtonStates(ButtonStates states) {
    forceButtonStates = states;
    ActivateButtons(states);
}

// A vowel paid for with gems stays the player's until it is named, turn after turn, so it asks no price.
void SpinButtonsBar::ShowVowelPrice(const gameplay::Contestant& buyer) const {
    // The debt is the player's alone: in another contestant's round the label shows that
    // contestant's price, even while a vowel is owed.
    if (buyer.IsPlayer() && Bus().vowelOwed) {
        core::LocalizeMe::Show(*bar.vowelButtonText, Key::VOWEL_BUTTON_PAID);
    } else {
        core::LocalizeMe::Show(*bar.vowelButtonText, Key::VOWEL_BUTTON, buyer.BUY_VOWEL_COST());
    }
}

void SpinButtonsBar::DressSpinButton() const {
    bar.luckySpinParticleObject->SetActive(Bus().LuckySpinBoosterUsed);
    bar.spinButtonShineEffect->EffectStart(Bus().LuckySpinBoosterUsed);
}

void SpinButtonsBar::Spin() {
    flow::AudioManager::PlaySpinButton();
    // The flag is cleared after the event, so listeners can still read it, and the next spin is an
    // ordinary one. The button keeps its lucky looks until DressSpinButton runs again.
    Events().SpinButtonPressedEvent.Raise(Bus().LuckySpinBoosterUsed);
    Bus().LuckySpinBoosterUsed = false;
    Bus().ShowBoosterTutorial(core::Booster::BoosterType::FreeGuess, false, {});
}

void SpinButtonsBar::BuyVowel() {
    flow::AudioManager::PlayGenericButtonSound();
    Events().BuyVowelButtonPressed.Raise(Level().Player());
}

void SpinButtonsBar::Guess() {
    flow::AudioManager::PlayGenericButtonSound();
    Events().GuessButtonPressedEvent.Raise();
}

}  // namespace quorvex::level_ui
