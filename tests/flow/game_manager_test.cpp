/*
 * Checks how a change of state reaches the enlisted handlers, when the player's record is saved,
 * and how a StateTransitionInfo steps through its flags. The handlers are Witness components that
 * write to one journal owned by the fixture, so the order of calls across all of them can be
 * compared as a single list.
 */
#include "flow/game_manager.h"

#include <stdexcept>

#include "core/player/player_data.h"
#include "flow/state/state_handlers_so.h"
#include "support/app_test.h"

namespace quorvex::flow {
namespace {

using enum GameStates;
using testing::ElementsAre;

struct Witness final : Component, IStateHandler {
    explicit Witness(std::vector<std::string>& journal) : heard(journal) {}

    void OnCreate() override { EnlistIntoStateHandlers(); }
    void OnGameStateExit(GameStates, GameStates, const TransitionInfoPtr&) override { Note("exit"); }
    void OnGameStateEnter(GameStates, GameStates, const TransitionInfoPtr&) override {
        Note("enter");
        // Runs after the note, so a handler that throws or leaves here is still on record as
        // having been called.
        if (onEnter) onEnter();
    }
    void Note(std::string_view what) {
        // The state is read at the moment of the call, which shows that exits run before the
        // switch and entries after it: "a exit None", then "a enter MainLevel".
        heard.push_back(fmt::format("{} {} {}", GetNode().name, what, NameOf(GameManager::CurrentState())));
    }

    std::vector<std::string>& heard;
    std::function<void()> onEnter;
};

class GameManagerTest : public test::AppTest {
protected:
    // Disabled, it starts no services.
    GameManagerTest() { NewNode().Add<GameManager>().SetEnabled(false); }

    Witness& AddWitness(std::string name) { return NewNode(std::move(name)).Add<Witness>(heard); }

    std::vector<std::string> heard;
};

TEST_F(GameManagerTest, EveryLiveHandlerHearsTheExitBeforeAnyHearsTheEntry) {
    AddWitness("a");
    // Two destroyed handlers in a row stand between the live ones, and neither may cost "b" its
    // turn.
    AddWitness("gone").Destroy();
    AddWitness("gone too").Destroy();
    AddWitness("b");
    RunFrames();

    GameManager::ChangeState(MainLevel);
    // Changing to the state that is already current must reach nobody, so the journal stays at
    // four lines.
    GameManager::ChangeState(MainLevel);
    EXPECT_THAT(heard, ElementsAre("a exit None", "b exit None", "a enter MainLevel", "b enter MainLevel"));
    EXPECT_TRUE(Logged("GameState changing toState:MainLevel--"));
}

TEST_F(GameManagerTest, AHandlerThatLeavesFailsOrAddsAnotherCostsNobodyATurn) {
    Witness& leaver = AddWitness("leaver");
    leaver.onEnter = [&] { GameManager::StateDependencyInjector().LeaveList(leaver); };
    AddWitness("thrower").onEnter = [] { throw std::runtime_error("broken"); };
    AddWitness("maker").onEnter = [this] { AddWitness("made"); };
    // The thrower stays enlisted after its first failure, so it fails once for each of the two
    // changes.
    expectedFaults = 2;

    GameManager::ChangeState(MainLevel);
    // "made" enlists while the entries are being given out, and still hears the one in progress.
    EXPECT_THAT(heard, testing::IsSupersetOf({"thrower enter MainLevel", "made enter MainLevel"}));
    GameManager::ChangeState(BonusLevel);
    EXPECT_THAT(heard, testing::Not(testing::Contains("leaver exit MainLevel")));
}

// The played levels are not watched, unlike the amounts, so only a save keeps them.
TEST_F(GameManagerTest, QuittingSavesTheRecordButLosingADuplicateDoesNot) {
    core::PlayerData::EncryptedDataContainerInstance().PlayedMainLevelIDs().insert(4321);
    NewNode().Add<GameManager>();
    NewNode().Add<GameManager>();
    RunFrames();
    // This reads the stored record, not the one in memory: the number was inserted without a save,
    // and dropping a surplus manager must not have caused one.
    EXPECT_FALSE(core::EncryptedSaveLoadManager::LoadPlayerData().PlayedMainLevelIDs().contains(4321));
    Restart();
    EXPECT_TRUE(core::PlayerData::EncryptedDataContainerInstance().PlayedMainLevelIDs().contains(4321));
}

TEST(StateTransitionInfoTest, TheTurnVisitsTheFlagsThatAreOnAndRestsOnTheLast) {
    StateTransitionInfo info;
    // 7 is the rank at which no flag has its turn, both when none is on and after StopFlagging.
    EXPECT_EQ(info.ReStartFlagging(), 7);
    EXPECT_EQ(info.ShiftNextFlag(), 7);

    info.popUpBonusLevelOffer.flagON = info.initiateLeaderboard.flagON = true;
    EXPECT_EQ(info.ReStartFlagging(), 1);
    EXPECT_TRUE(info.IsFlagExecutable(info.popUpBonusLevelOffer));
    EXPECT_FALSE(info.IsFlagExecutable(info.initiateLeaderboard));
    // A braced list is evaluated from left to right, so the array holds the shifts in order. From
    // 1 the turn skips to 4, the next flag that is on. Nothing later is on, so it goes to 6, the
    // last, and stays there although that flag is off.
    EXPECT_THAT((std::array{info.ShiftNextFlag(), info.ShiftNextFlag(), info.ShiftNextFlag()}), ElementsAre(4, 6, 6));
    EXPECT_THAT(info.ToString(), testing::HasSubstr("\n4 initiateLeaderboard : True\n6 rateUsPopup : False\n"));

    info.StopFlagging();
    EXPECT_EQ(info.IdxRank(), 7);
    EXPECT_EQ(info.ReStartFlagging(), 7);
}

}  // namespace
}  // namespace quorvex::flow
