/*
 * Tests the board's cells and outline on their own, without a level running. Each test lays out or
 * arranges a quote, lets some time pass and compares the first seven cells as a short string.
 * Several tests cut into an animation on purpose, to show that a later change wins over one still
 * in progress.
 */
#include "scenes/level/board_view.h"

#include "flow/content/level_attributes.h"
#include "gameplay/board/board_socket_selecter.h"
#include "support/app_test.h"

namespace quorvex::gameplay {
namespace {

using core::Letter;
constexpr auto kEnglish = core::TarvelLocalizationLanguages::English;

class BoardView : public test::AppTest {
protected:
    /// The first cells as they are seen: a letter, "?" for a hidden cell, "*" for the cursor and "_" for none.
    std::string Shown() const {
        std::string shown;
        // The number of a cell's mode picks its mark from the string: 0 gives "_", 1 gives "?" and
        // 3 gives "*". An open cell shows its letter instead.
        for (const auto& cell : std::span(board->LetterSockets()).first(7)) {
            shown += cell->Mode() == SocketMode::LetterOn ? core::ToString(cell->CurrentLetter())
                                                          : std::string(1, "_? *"[static_cast<int>(cell->Mode())]);
        }
        return shown;
    }
    void Tap(int cell) { TapAt(board->LetterSockets()[cell]->GetNode().WorldPosition()); }

    static bool IsGiven(Letter letter) { return letter == Letter::A; }

    const flow::MainLevelAttributes level{
        kEnglish, {.levelID = "m0001", .rawAnswer = "AT_SEA" + std::string(46, '_'), .initialLettersString = "A"}};
    Handle<BoardContainer3> board = scenes::BuildBoardView(NewNode());
};

TEST_F(BoardView, TypingSurvivesTheEntranceThatItOvertakes) {
    board->LayOut(level);
    // Short enough that the entrance is still running when the typing begins.
    RunFor(0.1f);
    GuessTyping typing(level.QuoteLetterArray(), IsGiven);
    board->ShowRevealedLetters(IsGiven);
    typing.Write(Letter::X);
    board->ShowTyping(typing);
    RunFor(2);
    // X fills the first hidden cell, and the cursor skips the gap and waits on the fourth. Opening
    // the board then replaces the X with the real T.
    EXPECT_EQ(Shown(), "AX_*?A_");

    const TaskHandle opening = board->StartTask(board->OpenBoardAnimated(0.1f, false));
    RunFor(1);
    EXPECT_FALSE(opening.IsRunning());
    EXPECT_EQ(Shown(), "AT_SEA_");
}

TEST_F(BoardView, OnlyHiddenCellsCanBePickedAndOnlyWhileLifted) {
    std::vector<int> picked;
    BoardSocketSelecter::LetterSelectedEvent().Subscribe(*board,
                                                         [&](LetterSocket2& cell) { picked.push_back(cell.Index()); });
    board->LayOut(level);
    RunFor(1);
    ASSERT_EQ(Shown(), "A?_??A_");
    const Rect home = board->LetterSockets()[1]->GetNode().WorldRect();
    // The board is not lifted yet, so this tap on a hidden cell must not count.
    Tap(1);

    // Each switch comes before the last one has finished. The cell must still return to exactly
    // where it began.
    for (const bool on : {true, false, true}) {
        board->HiglightWholeSockets(on);
        RunFor(0.1f);
    }
    RunFor(1);
    // The first cell is open and the third is a gap, which leaves only index 3 to be picked.
    for (const int cell : {0, 2, 3}) Tap(cell);
    board->HiglightWholeSockets(false);
    RunFor(1);
    Tap(4);

    EXPECT_THAT(picked, testing::ElementsAre(3));
    EXPECT_EQ(board->LetterSockets()[1]->GetNode().WorldRect(), home);
}

TEST_F(BoardView, APassingLightReturnsToRegularButNeverEndsTheFinalOne) {
    using enum BoardOutlineEffectMode;
    board->SetShadereEffectMode(Fault);
    // The light lasts about a second: it is still there after 0.9 and gone after 1.1.
    RunFor(0.9f);
    EXPECT_EQ(board->ShadereEffectMode(), Fault);
    RunFor(0.2f);
    EXPECT_EQ(board->ShadereEffectMode(), Regular);

    // The final light arrives while this one is running, and the return to regular that was due
    // must not end it.
    board->SetShadereEffectMode(Correct);
    board->SetShadereEffectMode(WinState);
    RunFor(2);
    EXPECT_EQ(board->ShadereEffectMode(), WinState);
}

TEST_F(BoardView, APreviewOfTheWrongLengthLeavesTheBoardEmpty) {
    // The text is put in capitals by Turkish rules, so "i" becomes "İ". Letters are counted and
    // not bytes, or the accented ones would make it too long.
    board->TestArrangeSocketsBasedOnPositionMode("çay_iç" + std::string(46, '_'),
                                                 core::TarvelLocalizationLanguages::Turkish);
    EXPECT_EQ(Shown(), "ÇAY_İÇ_");
    // Three letters cannot fill 52 cells. The earlier quote is cleared as well, and the mismatch
    // is logged.
    board->TestArrangeSocketsBasedOnPositionMode("TEA", kEnglish);
    EXPECT_EQ(Shown(), "_______");
    EXPECT_TRUE(Logged("Raw answer Length is not equal to sockets - 52"));
    board->TestArrangeSocketsBasedOnPositionMode(level);
    EXPECT_EQ(Shown(), "AT_SEA_");
    board->DisableAllSockets();
    EXPECT_EQ(Shown(), "_______");
}

}  // namespace
}  // namespace quorvex::gameplay
