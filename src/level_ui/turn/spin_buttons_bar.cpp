#include "level_ui/turn/spin_buttons_bar.h"

#include "core/localization/localize_me.h"
#include "flow/feedback/audio_manager.h"

namespace quorvex::level_ui {
namespace {

constexpr float kFlipSeconds = 0.35f;

void Activate(Control& button, std::optional<bool> asked, std::optional<bool> forced) {
    if (asked) button.SetInteractable(forced.value_or(*asked));
}

}  // namespace

void SpinButtonsBar::OnCreate() {
    const auto bind = [this](Button& button, void (*startMove)()) {
        button.onClick.Subscribe(*this, [startMove] {
            if (Bus().step == gameplay::TurnStep::ChooseAction) startMove();
        });
    };
    bind(*bar.spinButton, Spin);
    bind(*bar.buyVowelButton, BuyVowel);
    bind(*bar.guessButton, Guess);
    ActivateButtons({false, false, false});
    ShowVowelPrice(core::Constants::BUY_VOWEL_COST());

    Events().NextRoundEvent.Subscribe(*this, [this](const gameplay::Contestant& contestant) {
        ShowVowelPrice(contestant.IsPlayer() && Bus().vowelOwed ? 0 : contestant.BUY_VOWEL_COST());
        DressSpinButton();
    });
    Events().LuckySpinBoosterUsedEvent.Subscribe(*this, &SpinButtonsBar::DressSpinButton);
}

void SpinButtonsBar::EnablePanel(bool on) {
    KillTweens(GetNode());
    if (on) SetActive(true);
    tween::Scale(GetNode(), on ? 1.f : -1.f, kFlipSeconds).SetEase(Ease::OutBack).OnComplete(*this, [this, on] {
        SetActive(on);
    });
}

void SpinButtonsBar::ActivateButtons(ButtonStates states) {
    Activate(*bar.buyVowelButton, states.vowel, forceButtonStates.vowel);
    Activate(*bar.spinButton, states.spin, forceButtonStates.spin);
    Activate(*bar.guessButton, states.guess, forceButtonStates.guess);
    bar.buyVowelButtonIconImage->SetActive(bar.buyVowelButton->Interactable());
    bar.guessButtonIconImage->SetActive(bar.guessButton->Interactable());
}

void SpinButtonsBar::SetRequiredButtonStates(ButtonStates states) {
    forceButtonStates = states;
    ActivateButtons(states);
}

void SpinButtonsBar::ShowVowelPrice(int price) const {
    core::LocalizeMe::Show(*bar.vowelButtonText, core::LocalizationContents::VOWEL_BUTTON, price);
}

void SpinButtonsBar::DressSpinButton() const {
    bar.luckySpinParticleObject->SetActive(Bus().LuckySpinBoosterUsed);
    bar.spinButtonShineEffect->EffectStart(Bus().LuckySpinBoosterUsed);
}

void SpinButtonsBar::Spin() {
    flow::AudioManager::PlaySpinButton();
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
