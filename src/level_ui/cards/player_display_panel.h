#pragma once

#include <functional>

#include "level_ui/cards/letter_card.h"
#include "level_ui/common/slider.h"

namespace quorvex::level_ui {

/// The card of the player's move: the letter with the number of its cells, or word of a wrong guess.
class PlayerDisplayPanel final : public Component {
public:
    struct Setup {
        /// It and the two windows on it start inactive.
        Handle<Node> rectTransform;
        float hidingDrop = 0;
        LetterCard letterCard;
        Handle<Node> guessCheckResultDisplayImage;
    };

    explicit PlayerDisplayPanel(Setup parts);

    void EnablePlayerDisplayPanel(bool on);
    void ShowPlayerLetterCheckResults(const gameplay::CheckResult& result);
    void EnableLetterWindow(bool on) const;
    void EnableIncorrectGuessWindow(bool on) const;
    /// Calls `then` once the player has had time to read it.
    void IncorrectGuessAnim(std::function<void()> then = {});

private:
    Setup panel;
    Slider slider;
};

}  // namespace quorvex::level_ui
