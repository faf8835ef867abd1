#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "gameplay/board/board_outline.h"
#include "gameplay/board/category_text_contoller.h"
#include "gameplay/board/guess_typing.h"
#include "gameplay/board/letter_socket2.h"

namespace quorvex::flow {
class LevelAttributes;
}

namespace quorvex::gameplay {

/// The board as it is seen, in either kind of level and in the designer's preview. It holds no rules.
class BoardContainer3 final : public Component {
public:
    using Sockets = std::vector<Handle<LetterSocket2>>;

    struct Setup {
        /// In reading order.
        Sockets letterSockets;
        /// Two nodes in one place, with the overlay between them. The cells belong to the first.
        Handle<Node> socketParent, tempSocketParentToHighlight;
        Handle<Node> fadedOverlay;
        Handle<BoardOutline> outline;
        Handle<CategoryTextContoller> category;
        /// Placed in the same space as the cells.
        Handle<ParticleSystem> quoteRevealEffect;
        Handle<Node> hardLevelBottomObject;
    };

    explicit BoardContainer3(Setup setup) : parts(std::move(setup)) {}

    const Sockets& LetterSockets() const { return parts.letterSockets; }
    /// Those that hold a letter of the quotation.
    const Sockets& QuoteLetterSockets() const { return quoteLetterSockets; }
    CategoryTextContoller& Category() const { return *parts.category; }

    void EnableDisableBoard(bool on) const { SetActive(on); }
    void ChangeSocketModes(SocketMode mode) const;
    void DisableAllSockets() const { ChangeSocketModes(SocketMode::Disabled); }
    void SetHardMode(bool on) const { parts.hardLevelBottomObject->SetActive(on); }
    BoardOutlineEffectMode ShadereEffectMode() const { return parts.outline->Mode(); }
    void SetShadereEffectMode(BoardOutlineEffectMode mode) const { parts.outline->SetMode(mode); }

    /// Names the category and brings the cells in word by word, the given letters open. Play need not wait for it.
    void LayOut(const flow::LevelAttributes& level);
    /// The same, but each cell comes at a moment of its own within a second.
    void LayOutAtRandom(const flow::LevelAttributes& level);
    /// Opens the cells of revealed letters at once and empties the rest, whatever was typed into them.
    void ShowRevealedLetters(const std::function<bool(core::Letter)>& isRevealed) const;
    void ShowTyping(const GuessTyping& typing) const;
    void ShowWrongGuess(const GuessTyping& typing) const;
    /// Lifts the hidden cells above the rest and lets them be tapped: see BoardSocketSelecter.
    void HiglightWholeSockets(bool on);
    /// Opens the whole quotation, one cell each `interval` seconds. With the effect, a trail of sparks runs along.
    Task<> OpenBoardAnimated(float interval, bool quoteRevealEffect);

    /// Shows a layout, one character for each cell, with all of its letters. Any other length gives an empty board.
    void TestArrangeSocketsBasedOnPositionMode(std::string_view answer, core::TarvelLocalizationLanguages culture);
    void TestArrangeSocketsBasedOnPositionMode(const flow::LevelAttributes& level);
    /// For designers: each call shows the next of the catalogue's main or bonus levels, round and round.
    void TestNextLevelOnBoard(bool bonus);

private:
    struct Entrance {
        Handle<LetterSocket2> cell;
        bool given;

        /// A quick player may have typed into the cell, or opened it, already.
        bool IsDue() const { return cell->Mode() == SocketMode::Disabled && !cell->SocketRevealed(); }
    };
    using Word = std::vector<Entrance>;

    void Assign(std::span<const core::Letter> letters, std::span<const int> wordStarts);
    void Preview(std::span<const core::Letter> letters);
    /// Gives the cells their letters, and leaves them unseen.
    std::vector<Word> Prepare(const flow::LevelAttributes& level);
    Task<> BringInAfter(float seconds, Entrance entrance);
    Task<> BringIn(std::vector<Word> words);
    Task<> BringInWord(Word word);
    void SweepOver(const LetterSocket2& cell, const LetterSocket2* next, float seconds) const;

    Setup parts;
    Sockets quoteLetterSockets;
    bool socketsHighlighted = false;
    std::size_t testLevelIdx = 0;
};

}  // namespace quorvex::gameplay
