#pragma once

#include <optional>

#include "gameplay/board/board_container3.h"
#include "gameplay/level/main_level_component.h"

namespace quorvex::gameplay {

/// What accompanies the opening of a letter's cells.
struct RevealEffects {
    bool particles = true, sound = true, haptics = true;
};

/// Plays the main level on the board: checks letters and guesses, opens cells, and says what follows each letter.
class MyBoardController_Main final : public MainLevelComponent {
public:
    struct Setup {
        Handle<BoardContainer3> boardContainer;
        float openBoardAnimationLetterOpeningIntervalDuration = 0.1f;
    };

    explicit MyBoardController_Main(Setup setup) : parts(std::move(setup)) {}

    BoardContainer3& Board() const { return *parts.boardContainer; }
    void EnableDisableBoard(bool on) const { Board().EnableDisableBoard(on); }
    void BoardEffect(BoardOutlineEffectMode mode) const { Board().SetShadereEffectMode(mode); }
    /// While the whole quotation opens at the end of the level.
    bool BoardIsAnimating() const { return finalOpening.IsRunning(); }

    /// A tapped cell comes first.
    BoardContainer3::Sockets FindLetterInBoardSockets(Letter letter, std::optional<int> tapped = {}) const;
    /// These change nothing. The result belongs to the contestant whose turn it is.
    ConsonantCheckResult CheckConsonantInQuote(Letter letter, int moneyReward) const;
    VowelCheckResult CheckVowelInQuote(Letter letter, int cost, int moneyReward) const;

    /// Opens the result's cells one after another and, when all are paid, ends the move with exactly one of WinEvent,
    /// FailEvent, NextRoundEvent and NextPlayerEvent.
    Task<> ShowResultOfSelectedLetters(ConsonantCheckResult result, RevealEffects effects = {});
    Task<> ShowResultOfSelectedLetters(VowelCheckResult result, RevealEffects effects = {});

private:
    using CellOpened = std::function<void(LetterSocket2&)>;

    void OnCreate() override;
    void InitBoard();
    void HandleKeyboardButton(core::LetterObj key, core::KeyboardMode mode, core::ButtonType type);
    void HandleLetterKey(Letter letter, core::KeyboardMode mode);
    void HandleHammerCell(const LetterSocket2& cell);
    void OpenWholeQuote(bool won);

    CheckResult Check(Letter letter, int moneyReward, std::optional<int> tapped = {}) const;
    /// The player's letter, for the money of this turn's slot. A tapped cell means the hammer.
    CheckResult CheckPlayersLetter(Letter letter, std::optional<int> tapped) const;
    void CheckAndPublishConsonantInBoard(Letter letter, std::optional<int> tapped = {});
    void CheckAndPublishPlayerVowelInBoard(Letter letter, int cost, bool boughtWithGem, std::optional<int> tapped = {});
    void BuyVowel(Letter letter);
    template <typename Result>
    void Publish(Result result, const Event<const Result&>& display);
    /// `earningsPerCell` is what the opener is paid for each cell.
    Task<> Reveal(CheckResult result, int earningsPerCell, RevealEffects effects, CellOpened opened);
    /// A move that is to open every cell still hidden decides the level before its cells open.
    void DecideIfLast(const CheckResult& result, int earningsPerCell) const;
    Task<> OpenCell(Handle<LetterSocket2> cell, bool particles, CellOpened opened);
    void EndMove(const CheckResult& result);

    void ClearBoard();
    void SwitchToTextMode();
    void WriteLetterToBoard(Letter letter);
    void DeleteLastBeforeFlashingLetterOnBoardText();
    void ShowTyping() const;
    void CheckGuessedText();

    Setup parts;
    /// What the slot that the player spun in this move pays for a cell.
    int slotMoney = 0;
    /// Only while the player types a guess.
    std::optional<GuessTyping> typing;
    TaskHandle finalOpening;
};

}  // namespace quorvex::gameplay
