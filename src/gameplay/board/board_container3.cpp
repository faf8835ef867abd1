/*
 * Fills the board with a level's letters and plays the effects on its cells. Prepare gives the
 * cells their letters through Assign, which also rebuilds quoteLetterSockets, and returns the
 * entrances word by word; LayOut plays them in order, LayOutAtRandom scattered. Opening and
 * revealing walk quoteLetterSockets, so they find nothing to do until letters have been assigned.
 * The typing methods instead address cells by their index in LetterSockets.
 */
#include "gameplay/board/board_container3.h"

#include <algorithm>

#include "core/localization/letter_case.h"
#include "flow/content/level_attributes.h"
#include "flow/feedback/haptics_controller.h"
#include "flow/levels/level_manager.h"
#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::gameplay {
namespace {

using core::Letter;

constexpr float kSecondsBetweenWords = 0.2f, kSecondsBetweenCells = 0.05f;
constexpr float kEntranceBounce = 1.1f;

}  // namespace

void BoardContainer3::ChangeSocketModes(SocketMode mode) const {
    for (const auto& cell : LetterSockets()) cell->SetMode(mode);
}

void BoardContainer3::LayOut(const flow::LevelAttributes& level) {
    StartTask(BringIn(Prepare(level)));
}

void BoardContainer3::LayOutAtRandom(const flow::LevelAttributes& level) {
    for (const Word& word : Prepare(level)) {
        // Each cell draws its own delay of up to a second, so the words play no part in the order.
        // BringInAfter takes its entrance by value because the list is gone by the time the wait
        // ends.
        for (const Entrance& entrance : word) StartTask(BringInAfter(App().effectDice.Range(0.f, 1.f), entrance));
    }
}

std::vector<BoardContainer3::Word> BoardContainer3::Prepare(const flow::LevelAttributes& level) {
    Category().SetText(level.Category());
    Category().EnableDisableObj(true);

    std::vector<int> wordStarts;
    std::vector<Word> words;
    for (const flow::WordInQuote& word : level.Words()) {
        wordStarts.push_back(word.FirstLetterIdx());
        // The reference is good only until the next emplace_back, which may move the words, so it
        // is taken anew for each word.
        Word& entrances = words.emplace_back();
        for (const int cell : word.LetterIdxs) {
            const Letter letter = level.QuoteLetterArray().at(cell);
            if (letter == Letter::None) continue;
            // A cell counts as given when the level's initial letters already hold the letter of
            // the quote there.
            entrances.push_back({LetterSockets().at(cell), level.InitialLetterArray().at(cell) == letter});
        }
    }
    // This has to come before any entrance is played, since a given cell opens with the letter it
    // is assigned here.
    Assign(level.QuoteLetterArray(), wordStarts);
    return words;
}

void BoardContainer3::Assign(std::span<const Letter> letters, std::span<const int> wordStarts) {
    quoteLetterSockets.clear();
    for (const auto& cell : LetterSockets()) {
        // The index is not checked, so `letters` needs an entry for every socket, with
        // Letter::None where the quote has no letter.
        const Letter letter = letters[cell->Index()];
        // With an empty `wordStarts`, as Preview passes it, no cell is marked as the first of a
        // word.
        cell->AssignRequiredLetter(letter, std::ranges::count(wordStarts, cell->Index()) > 0);
        if (letter != Letter::None) quoteLetterSockets.push_back(cell);
    }
}

Task<> BoardContainer3::BringInAfter(float seconds, Entrance entrance) {
    co_await TweenAccelerateManager::WaitForSecondsAccelerated(seconds);
    // Asked after the wait, right before the cell is touched, so that the answer is current.
    if (!entrance.IsDue()) co_return;
    LetterSocket2& cell = *entrance.cell;
    cell.StartTask(entrance.given ? cell.OpenWithRequiredLetterAnimated({.force = true})
                                  : cell.ChangeSocketModeWithAnimation(SocketMode::Empty, {.force = true}));
}

Task<> BoardContainer3::BringIn(std::vector<Word> words) {
    for (Word& word : words) {
        // The word is not awaited, so words overlap: the next one starts after 0.2 seconds, while
        // a word of six cells takes 0.3.
        StartTask(BringInWord(std::move(word)));
        co_await WaitForSeconds(kSecondsBetweenWords);
    }
}

Task<> BoardContainer3::BringInWord(Word word) {
    for (const Entrance& entrance : word) {
        if (entrance.IsDue()) {
            const auto& [cell, given] = entrance;
            cell->StartTask(given ? cell->OpenWithRequiredLetterAnimated({.bounceScale = kEntranceBounce})
                                  : cell->InitSocketWithAnimation(kEntranceBounce));
        }
        // The pause also follows a cell that is not due, which keeps the rhythm of the word even.
        co_await WaitForSeconds(kSecondsBetweenCells);
    }
}

void BoardContainer3::ShowRevealedLetters(const std::function<bool(Letter)>& isRevealed) const {
    for (const auto& cell : quoteLetterSockets) {
        isRevealed(cell->RequiredQuoteLetter()) ? cell->OpenWithRequiredLetter() : cell->EnableSocket();
    }
}

void BoardContainer3::ShowTyping(const GuessTyping& typing) const {
    for (const GuessTyping::Blank& blank : typing.Blanks()) {
        LetterSocket2& cell = *LetterSockets().at(blank.cell);
        // An empty blank flashes only under the cursor. Setting the mode on the other empty ones
        // too stops the flash where the cursor stood before.
        if (blank.typed == Letter::None) {
            cell.SetFlashMode(blank.cell == typing.Cursor());
        } else {
            cell.ShowTypedLetter(blank.typed);
        }
    }
}

void BoardContainer3::ShowWrongGuess(const GuessTyping& typing) const {
    for (const GuessTyping::Blank& blank : typing.Blanks()) LetterSockets().at(blank.cell)->ShowMistake();
}

void BoardContainer3::HiglightWholeSockets(bool on) {
    // The exchange hands back the previous state, so asking for the state already shown moves no
    // cell.
    if (std::exchange(socketsHighlighted, on) == on) return;
    parts.fadedOverlay->SetActive(on);
    for (const auto& cell : LetterSockets()) {
        // Only selectable cells move to the highlighting parent. Switching off returns every cell
        // to socketParent, whatever IsSelectable answers by then.
        cell->GetNode().SetParent(on && cell->IsSelectable() ? *parts.tempSocketParentToHighlight
                                                             : *parts.socketParent);
        cell->HighlightForSelection(on);
    }
}

Task<> BoardContainer3::OpenBoardAnimated(float interval, bool quoteRevealEffect) {
    // A copy, because Assign clears quoteLetterSockets, and a new layout may arrive during the
    // waits below.
    const Sockets cells = quoteLetterSockets;
    HiglightWholeSockets(false);
    for (const auto& cell : cells) cell->EnableSocket();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        LetterSocket2& cell = *cells[i];
        cell.SetFlashMode(false);
        if (quoteRevealEffect) SweepOver(cell, i + 1 < cells.size() ? cells[i + 1].Get() : nullptr, interval);
        cell.StartTask(cell.OpenWithRequiredLetterAnimated({.force = true}));
        co_await WaitForSeconds(interval);
    }
    parts.quoteRevealEffect->Stop();
}

void BoardContainer3::SweepOver(const LetterSocket2& cell, const LetterSocket2* next, float seconds) const {
    if (cell.FirstLetterOfTheWord()) flow::HapticsController::PlayHapticPreset(flow::HapticPreset::Selection);

    // The step from one cell to the next, taken from the first two sockets, which therefore must
    // exist and be neighbours in a row.
    const Vec2 pitch = LetterSockets()[1]->GetNode().position - LetterSockets()[0]->GetNode().position;
    const Vec2 here = cell.GetNode().position;
    // The sparks run from one pitch before this cell to one pitch before the next, where the
    // following sweep begins. With a pitch of 10, a cell at 30 and the next at 40, they go from 20
    // to 30; if the cell at 30 is the last, they go on to 35.
    const Vec2 goal = next ? next->GetNode().position - pitch : here + pitch / 2.f;
    ParticleSystem& sparks = *parts.quoteRevealEffect;
    // A sweep that is still under way would otherwise go on moving the same node against the new
    // one.
    KillTweens(sparks.GetNode());
    sparks.GetNode().position = here - pitch;
    sparks.SetActive(true);
    // The node still travels to the next row, but with the effect stopped, so that the sparks do
    // not play across the board.
    const bool changesRow = next && flow::board::RowOf(next->Index()) != flow::board::RowOf(cell.Index());
    changesRow ? sparks.Stop() : sparks.Play();
    tween::Move(sparks.GetNode(), goal, seconds).SetEase(Ease::Linear);
}

void BoardContainer3::TestArrangeSocketsBasedOnPositionMode(std::string_view answer,
                                                            core::TarvelLocalizationLanguages culture) {
    // Lengths are compared in code points, not bytes, so a letter that takes several bytes in
    // UTF-8 still fills one socket.
    const std::u32string characters = core::ToCodePoints(answer);
    std::vector<Letter> letters(LetterSockets().size(), Letter::None);
    if (characters.size() == letters.size()) {
        std::ranges::transform(characters, letters.begin(),
                               [culture](char32_t character) { return core::CharToLetterEnum(character, culture); });
    } else {
        // The letters are all still None at this point, so the preview that follows shows no
        // quote.
        LogError("Raw answer Length is not equal to sockets - {0}", letters.size());
    }
    Preview(letters);
}

void BoardContainer3::TestArrangeSocketsBasedOnPositionMode(const flow::LevelAttributes& level) {
    Preview(level.QuoteLetterArray());
}

void BoardContainer3::TestNextLevelOnBoard(bool bonus) {
    const auto showNextOf = [this](const auto& levels) {
        // The index wraps round: a counter of 7 with 5 levels shows the one at position 2. Main
        // and bonus levels share the counter, so switching between them goes on from the same
        // count.
        if (!levels.empty()) TestArrangeSocketsBasedOnPositionMode(levels[testLevelIdx++ % levels.size()]);
    };
    auto& catalogue = flow::LevelManager::Instance().LevelOrder();
    bonus ? showNextOf(catalogue.BonusLevelOrder()) : showNextOf(catalogue.MainLevelOrder());
}

void BoardContainer3::Preview(std::span<const Letter> letters) {
    Assign(letters, {});
    for (const auto& cell : quoteLetterSockets) cell->OpenWithRequiredLetter();
}

}  // namespace quorvex::gameplay
