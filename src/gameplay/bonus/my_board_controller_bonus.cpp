/*
 * Plays the guessing part of a bonus level in answer to the hub's events. The level's start marks
 * the given letters as revealed and lays out the board. SwitchToTextMode then builds `typing` from
 * what is revealed by that time, so it has to run before the keys can make a guess. Each key edits
 * `typing` and has the board show it, and filling the last blank triggers the check. A win opens
 * the whole board, while a loss does so only if the retry is not taken.
 */
#include "gameplay/bonus/my_board_controller_bonus.h"

#include "flow/feedback/haptics_controller.h"

namespace quorvex::gameplay {

void MyBoardController_Bonus::OnCreate() {
    BonusLevelEvents& hub = Events();
    hub.BonusLevelInitEvent.Subscribe(*this, &MyBoardController_Bonus::InitBoard);
    hub.KeyboardButtonPressedEvent.Subscribe(*this, &MyBoardController_Bonus::HandleKeyboardButton);
    hub.WinEvent.Subscribe(*this, &MyBoardController_Bonus::HandleWin);
    hub.FailEvent.Subscribe(*this, &MyBoardController_Bonus::HandleFail);
}

void MyBoardController_Bonus::RevealGivenLetters() {
    for (const Letter given : Attributes().InitialLetterArray()) {
        // None marks a place without a letter and must not be recorded as revealed.
        if (given != Letter::None) Level().CachePreGivenLetter(given);
    }
}

void MyBoardController_Bonus::InitBoard() const {
    RevealGivenLetters();
    Board().LayOut(Attributes());
}

void MyBoardController_Bonus::SetTextToBoard() const {
    RevealGivenLetters();
    Board().LayOutAtRandom(Attributes());
}

void MyBoardController_Bonus::HandleKeyboardButton(core::LetterObj key, core::KeyboardMode mode,
                                                   core::ButtonType type) {
    // Tested before the mode, so Pass loses the level in the consonant and vowel modes too.
    if (type == core::ButtonType::Pass) return BonusLevelController::FailLevel();
    if (mode != core::KeyboardMode::TextInput) return;
    type == core::ButtonType::Backspace ? DeleteLastBeforeFlashingLetterOnBoardText() : WriteLetterToBoard(key.letter);
}

void MyBoardController_Bonus::DeleteLastBeforeFlashingLetterOnBoardText() {
    typing.Delete();
    Board().ShowTyping(typing);
}

void MyBoardController_Bonus::WriteLetterToBoard(Letter letter) {
    typing.Write(letter);
    Board().ShowTyping(typing);
    CheckGuessedText();
}

void MyBoardController_Bonus::ClearBoard(bool animated) const {
    bool opened = false;
    for (const auto& cell : Board().QuoteLetterSockets()) {
        if (!Level().IsRevealed(cell->RequiredQuoteLetter())) {
            // A cell that is open already takes the last branch, so only newly revealed letters
            // animate, and one haptic serves them all.
            cell->EnableSocket();
        } else if (animated && !cell->SocketRevealed()) {
            cell->StartTask(cell->OpenWithRequiredLetterAnimated({.particles = true}));
            opened = true;
        } else {
            cell->OpenWithRequiredLetter();
        }
    }
    if (opened) flow::HapticsController::PlayHapticPreset(flow::HapticPreset::Selection);
}

void MyBoardController_Bonus::SwitchToTextMode() {
    typing = GuessTyping(Level().QuoteLetters(), [](Letter letter) { return Level().IsRevealed(letter); });
    Board().ShowTyping(typing);
    // If the revealed letters already cover the quote there is no key press left to trigger the
    // check, so it is made here.
    CheckGuessedText();
}

void MyBoardController_Bonus::CheckGuessedText() {
    if (!typing.IsLastLetterSet()) return;
    // Kept in a local, because a wrong guess replaces `typing` before the result is raised. The
    // nested check through SwitchToTextMode stops at once, as the blanks are empty again.
    const bool correct = typing.IsCorrect();
    if (!correct) {
        Board().ShowWrongGuess(typing);
        ClearBoard(false);
        SwitchToTextMode();
    }
    Events().GuessCheckResult.Raise(correct);
}

void MyBoardController_Bonus::HandleWin() {
    StartTask(Board().OpenBoardAnimated(parts.openBoardAnimationLetterOpeningIntervalDuration, true));
    Board().SetShadereEffectMode(BoardOutlineEffectMode::WinState);
}

void MyBoardController_Bonus::HandleFail(BonusLevelEvents::BonusLevelPopResponds retry) {
    // Only what was typed goes. Letters that were chosen for a guess that never came stay hidden.
    for (const GuessTyping::Blank& blank : typing.Blanks()) Board().LetterSockets().at(blank.cell)->EnableSocket();
    Board().SetShadereEffectMode(BoardOutlineEffectMode::LoseState);
    StartTask(OpenBoardUnlessRetried(std::move(retry)));
}

Task<> MyBoardController_Bonus::OpenBoardUnlessRetried(BonusLevelEvents::BonusLevelPopResponds retry) {
    // On a yes the cells stay closed, so the answer is not given away before the next try.
    if (co_await retry == menus::PopUpRespond::Yes) co_return;
    co_await Board().OpenBoardAnimated(parts.openBoardAnimationLetterOpeningIntervalDuration, false);
}

}  // namespace quorvex::gameplay
