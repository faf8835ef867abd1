#pragma once

#include <optional>

#include "core/ui/tarvel_button.h"
#include "gameplay/level/main_level_component.h"
#include "level_ui/effects/shine_image_effect.h"

namespace quorvex::level_ui {

/// The three ways to start a move: buy a vowel, spin, guess.
class SpinButtonsBar final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        Handle<core::TarvelButton> buyVowelButton, spinButton, guessButton;
        Handle<Label> vowelButtonText;
        /// Shown only while their buttons can be pressed.
        Handle<Node> buyVowelButtonIconImage, guessButtonIconImage;
        Handle<Node> luckySpinParticleObject;
        Handle<ShineImageEffect> spinButtonShineEffect;
    };

    /// A button that is left out is not meant.
    struct ButtonStates {
        std::optional<bool> vowel, spin, guess;
    };

    explicit SpinButtonsBar(Setup setup) : bar(std::move(setup)) {}

    void EnablePanel(bool on);
    void ActivateButtons(ButtonStates states);
    /// These hold over ActivateButtons, until they are replaced.
    void SetRequiredButtonStates(ButtonStates states);

private:
    void OnCreate() override;
    void ShowVowelPrice(const gameplay::Contestant& buyer) const;
    void DressSpinButton() const;
    static void Spin();
    static void BuyVowel();
    static void Guess();

    Setup bar;
    ButtonStates forceButtonStates;
};

}  // namespace quorvex::level_ui
