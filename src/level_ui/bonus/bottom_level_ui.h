#pragma once

#include <map>

#include "level_ui/bonus/my_keyboard_controller_bonus.h"
#include "level_ui/level_end/level_end_info.h"

namespace quorvex::level_ui::bonus {

/// The bottom of a bonus level: the instruction and the keyboard while it is played, and after it the end card, the
/// retry offer and the way back to the menu.
class BottomLevelUI final : public gameplay::BonusLevelComponent {
public:
    struct Setup {
        Caption descriptionText;
        /// Inactive.
        Handle<Button> bottomButton;
        float hidingDrop = 0;
        Handle<Node> bonusLevelLogo;
        Handle<MyKeyboardController_Bonus> myKeyboardController;
        Handle<LevelEndInfo> levelEndInfo;
    };

    explicit BottomLevelUI(Setup setup) : parts(std::move(setup)) {}

    void EnablePanel(bool up) { InOutPanel(GetNode(), up); }
    /// Slides an element of the panel to where it was built, or away below the screen.
    void InOutPanel(Node& element, bool in) {
        sliders.try_emplace(&element, element, parts.hidingDrop, Slider::Motion{}).first->second.Show(in);
    }

private:
    using RetryAnswer = gameplay::BonusLevelEvents::BonusLevelPopResponds;

    void OnCreate() override;
    void SetDescriptionText(std::string_view text) const;
    Task<> Begin();
    void ChooseVowelMode() const;
    void GuessMode() const;
    void ShowEnd(bool won);
    Task<> AskRetryPopup(RetryAnswer answer);
    Task<> Continue();

    Setup parts;
    std::map<const Node*, Slider> sliders;
    /// The keyboard's entrance or the retry offer, whichever is due.
    TaskHandle pending;
    /// 1 liked, -1 disliked, 0 not rated.
    int playerdLikedTheLevel = 0;
};

}  // namespace quorvex::level_ui::bonus
