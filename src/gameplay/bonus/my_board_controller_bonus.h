#pragma once

#include "gameplay/board/board_container3.h"
#include "gameplay/bonus/bonus_level_component.h"

namespace quorvex::gameplay {

/// Plays a bonus level on the board: opens the chosen letters all at once, and checks each guess as it is completed.
class MyBoardController_Bonus final : public BonusLevelComponent {
public:
    struct Setup {
        Handle<BoardContainer3> boardContainer;
        float openBoardAnimationLetterOpeningIntervalDuration = 0.1f;
    };

    explicit MyBoardController_Bonus(Setup setup) : parts(std::move(setup)) {}

    BoardContainer3& Board() const { return *parts.boardContainer; }

    /// The two ways to start: the cells come in word by word, as they do in the game, or at random.
    void InitBoard() const;
    void SetTextToBoard() const;
    /// Opens the cells of the given and the chosen letters, and empties the rest.
    void ClearBoard(bool animated) const;
    /// Starts a guess. With no cell left to fill, that wins the level.
    void SwitchToTextMode();
    void WriteLetterToBoard(Letter letter);
    void DeleteLastBeforeFlashingLetterOnBoardText();

private:
    void OnCreate() override;
    static void RevealGivenLetters();
    void HandleKeyboardButton(core::LetterObj key, core::KeyboardMode mode, core::ButtonType type);
    void CheckGuessedText();
    void HandleWin();
    void HandleFail(BonusLevelEvents::BonusLevelPopResponds retry);
    Task<> OpenBoardUnlessRetried(BonusLevelEvents::BonusLevelPopResponds retry);

    Setup parts;
    GuessTyping typing;
};

}  // namespace quorvex::gameplay
