#pragma once

#include <string_view>
#include <vector>

#include "level_ui/cards/letter_card.h"
#include "level_ui/cards/slot_picture.h"
#include "level_ui/common/slider.h"

namespace quorvex::level_ui {

/// An opponent's move as a row of cards over a line of text. Each step adds a card and pushes the earlier ones aside;
/// they leave only when the next round clears the row.
class BotDisplayPanel final : public Component {
public:
    struct Setup {
        /// It and the cards on it start inactive.
        Handle<Node> rectTransform;
        float hidingDrop = 0;
        Handle<Node> botSpinWheel, botSpinWheelResultPanel, boyBuyingVowelPanel, botMakingGuess, botPassed;
        SlotPicture slotPicture;
        LetterCard letterCard;
        Handle<Label> botActionDescriptionText;
        float stdBotMoveDistance = 0;
    };

    explicit BotDisplayPanel(Setup parts);

    void EnableBotDisplayPanel(bool on) { slider.Show(on); }
    void DisableBotDisplayPanel() { slider.Show(false); }
    void NextRoundEvent();
    void SetBotActionDescriptionText(std::string_view text) const { panel.botActionDescriptionText->SetText(text); }

    void EnableBotSpinWheel();
    void ShowBotSlotWheelResult(const gameplay::SlotWheelUnit& slot);
    void ShowBotLetterCheckResults(const gameplay::CheckResult& result);
    void EnableBotBuyingVowel();
    void EnableBotMakingGuess();
    void EnableBotPassed();
    void EnableBotGuessedIncorrect();

private:
    void ShowCard(Node& card, std::string_view description);
    void SlideStateObjs() const;

    Setup panel;
    Slider slider;
    /// Oldest first.
    std::vector<Handle<Node>> objsInTheBotDisplayPanelQueue;
};

}  // namespace quorvex::level_ui
