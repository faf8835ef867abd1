#pragma once

#include "level_ui/bottom/bottom_button_panel.h"
#include "level_ui/bottom/bottom_display_panel.h"

namespace quorvex::level_ui {

/// Conducts the bottom area of a main level: for each step of a turn it decides which controls and texts show.
/// It also settles how a vowel is paid, and plays the pause after time has run out.
class BottomLevelUI final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        Handle<Node> rectTransform;
        float hidingDrop = 0;
        Handle<MyKeyboardController_Main> myKeyboardController;
        Handle<BottomButtonPanel> bottomButtonPanel;
        Handle<BottomDisplayPanel> bottomDisplayPanel;
        Handle<PlayerDisplayPanel> playerDisplayPanel;
        Handle<BotDisplayPanel> botDisplayPanel;
        Handle<SpinButtonsBar> spinButtonsBar;
    };

    explicit BottomLevelUI(Setup setup)
        : area(std::move(setup)), slider(*area.rectTransform, area.hidingDrop, {.showEase = Ease::InBack}) {}

    void EnablePanel(bool up) { slider.Show(up); }

private:
    void OnCreate() override;
    void StartRound(const gameplay::Contestant& contestant);
    void SetBottomDisplayBasedOnCurrentOpenedLetters() const;

    void StartSpin();
    void AskForConsonant(const gameplay::SlotWheelUnit& slot);
    void AskForGuess() const;
    void SellVowel(const gameplay::Contestant& buyer);
    void SettleVowelOffer(bool accepted) const;
    void AskForVowel(std::string_view instruction) const;
    void ShowKeys(core::KeyboardMode mode, std::string_view instruction) const;
    void TakeKey(core::LetterObj key, core::KeyboardMode mode, core::ButtonType type) const;

    void ShowConsonantResult(const gameplay::ConsonantCheckResult& result) const;
    void ShowVowelResult(const gameplay::VowelCheckResult& result) const;
    void ShowGuessResult(const gameplay::GuessCheckResult& result) const;
    Task<> PauseForTimeUp(bool passToNext);
    void PutControlsAway() const;

    Setup area;
    Slider slider;
};

}  // namespace quorvex::level_ui
