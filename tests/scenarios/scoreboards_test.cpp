/*
 * Plays the tournament, leaderboard and profile scenes with one account against rivals entered
 * through the same backend client. A test first waits for the account, since scores are posted
 * through the gateway's connection, and runs each server call to its end before looking at the
 * screen. Tournaments are brought to their end by pausing the game for hours. Scores are chosen to
 * fall between those of the rivals, so the expected ranks follow from counting.
 */
#include "core/player/player_identity_data.h"
#include "online/gateway/nakama_manager.h"
#include "online/leaderboard/leaderboard_tab.h"
#include "online/league/nakama_extensions.h"
#include "online/scoreboard/scoreboard_button.h"
#include "online/tournament/tournament_manager.h"
#include "online/waiting/with_spinner.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using namespace online;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The ranks and podium scores expected below depend on this number.
constexpr int kRivals = 20;
// Looks like a rich text tag, so a label that interpreted markup would not show it as written.
constexpr const char* kMarkedUpName = "<sprite=x>Al";

NakamaManager& Gateway() {
    return *NakamaManager::Instance();
}

/// Rival n has n thousand points. The best has markup for a name, and an avatar that does not exist.
Task<> EnterRivals() {
    const platform::BackendClient client = Gateway().NakamaClient();
    for (int n = 1; n <= kRivals; ++n) {
        // The last rival has the highest score, so the marked-up name lands in first place on the
        // podium.
        const std::string name = n == kRivals ? kMarkedUpName : fmt::format("Rival {}", n);
        const auto login = co_await client.AuthenticateDevice(fmt::format("rival-device-{}", n), true);
        const NakamaTournamentData entry{n * 1000, {n, name}};
        const NakamaLeaderboardData total{n * 1000, {name, n}};
        const auto joined = co_await client.Rpc(*login, "run_tournament_join_logic", entry.ToJson());
        const auto posted = co_await client.Rpc(*login, "submit_score_rpc", total.ToJson());
        // EXPECT and not ASSERT, whose plain return is not allowed in a coroutine.
        EXPECT_TRUE(joined && posted);
    }
}

// The frame in between makes the failure arrive while the caller is already waiting, not within
// the first call.
Task<> FailSoon() {
    co_await NextFrame();
    throw std::runtime_error("It failed");
}

Task<> FailUnderSpinner() {
    // The spinner must pass the exception on to whoever awaits it, not swallow it.
    EXPECT_THROW(co_await WithSpinner(FailSoon()), std::runtime_error);
}

class Scoreboards : public Scenario {
protected:
    void StartIn(std::string scene) {
        options.scene = std::move(scene);
        Start();
        // Being connected is not enough: the avatar's address shows that the account's profile has
        // arrived too.
        WaitFor("the account", [] { return NakamaManager::IsConnected() && !Gateway().NakamaAvatarUrl().empty(); });
    }
    void Finish(Task<> task) {
        // The task advances only as frames pass, and WaitFor supplies them. A task that never ends
        // fails the test after a minute.
        const TaskHandle running = StartTask(App().lifetime, std::move(task));
        WaitFor("the task", [&] { return !running.IsRunning(); });
    }
    void WaitToShow(std::string_view name) {
        WaitFor(name, [&] { return Shows(name); });
    }
    template <typename T>
    static T& First() {
        // Reaches components directly, for steps that are not taken through the screen. If the
        // scene has none of the type, at() throws.
        return *App().scenes.Tree().GetAllInChildren<T>().at(0);
    }
    static bool IsSpinning() { return TarvelWaitingScreen::Instance()->GetNode().Find("spinner")->IsActive(); }
    // Without this the first tap on a scoreboard button opens the profile editor instead of the
    // list. It writes to the running game's preferences, so it belongs after StartIn.
    static void SkipProfileEditor() { App().preferences.SetInt(ScoreboardButton::IsProfileEditOpenedBeforeKey, 1); }
};

TEST_F(Scoreboards, TheTournamentRunsFromTheFirstEntryToAPrizeThatIsCollectedOnce) {
    StartIn("Tournament");
    std::vector<int> collectedRanks;
    TournamentManager::OnPrizeCollected().Subscribe(
        App().lifetime, [&](const PlayedTournamentResult& result) { collectedRanks.push_back(result.rank); });
    Finish(EnterRivals());

    Tap("TournamentButton");
    // The editor comes up first because this test has not marked it as seen.
    Tap("PlayerProfileTab/saveButton");
    WaitForTappable("TournamentItem");
    // Without a score yet, the player stands behind all 20 rivals.
    EXPECT_THAT(Game().Find("TournamentItem")->text, StartsWith("21")) << "Only the own row can be tapped";
    EXPECT_THAT(TextOf("timerText"), StartsWith("0d 14h 59m "));

    // Rivals 18, 19 and 20 have more, which makes this the fourth place.
    Finish(Gateway().PostTournamentScore(17'500));
    // Just under 15 hours were left, so this pause runs past the end.
    Game().Pause(15 * 3600);
    WaitForTappable("TournamentResultWinPopup/collectButton");
    EXPECT_EQ(TextOf("rankText"), "4");
    EXPECT_EQ(TextOf("prizeText"), "150");
    EXPECT_FALSE(Shows("timerText"));

    Game().SetOnline(false);
    Tap("collectButton");
    // The button has to become usable again after the failed attempt, and no prize may have been
    // reported.
    WaitForTappable("collectButton");
    EXPECT_THAT(collectedRanks, IsEmpty());

    Game().SetOnline(true);
    Tap("collectButton");
    // A second request right behind the tap, which must not lead to a second prize.
    TournamentManager::Instance()->CollectPrize();
    WaitForTappable("TournamentTab/closeButton");
    EXPECT_THAT(collectedRanks, ElementsAre(4));

    Tap("TournamentTab/closeButton");
    Tap("TournamentButton");
    WaitForTappable("TournamentItem");
    EXPECT_THAT(TextOf("timerText"), StartsWith("0d 23h "));
}

TEST_F(Scoreboards, TheEleventhOfATournamentWinsNothing) {
    StartIn("Tournament");
    SkipProfileEditor();
    Finish(EnterRivals());
    // Rivals 11 to 20 have more, ten in all, so this is the best rank that earns nothing.
    Finish(Gateway().PostTournamentScore(10'500));
    Game().Pause(24 * 3600);

    Tap("TournamentButton");
    WaitForTappable("TournamentResultLosePopup/collectButton");
    EXPECT_EQ(TextOf("rankText"), "11");
    EXPECT_EQ(TextOf("loseText"), "You need to be in Top 10 to earn rewards, better luck next time!");
}

TEST_F(Scoreboards, ALatecomerWaitsForTheNextTournamentAndIsLetIn) {
    StartIn("Tournament");
    SkipProfileEditor();
    // Stops one minute before the tournament ends, which is too late to be let in.
    Game().Pause(15 * 3600 - 60);
    Tap("TournamentButton");
    WaitToShow("waitText");
    EXPECT_EQ(TextOf("timerText"), "0d 0h 1m 0s");

    // The remaining minute and ten seconds to spare; the default limit of 60 would be too tight.
    WaitForTappable("TournamentItem", 70);
    EXPECT_FALSE(Shows("waitText"));
    EXPECT_EQ(TextOf("timerText"), "1d 0h 0m 0s");
}

TEST_F(Scoreboards, OnlyALifetimeScoreCountsOnTheLeaderboard) {
    StartIn("Leaderboard");
    SkipProfileEditor();
    // The periodic score is the higher one, so a mix-up would show 900 or 500 instead of 70.
    Finish(Gateway().PostLeaderboardLifetimeAndPeriodicScore(70, 900));
    Finish(Gateway().PostLeaderboardPeriodicScore(500));
    Tap("LeaderboardButton");
    WaitToShow("Place_1/nameText");
    EXPECT_EQ(TextOf("Place_1/scoreText"), "70");

    First<LeaderboardPodiumItem>().Hide();
    Wait(1);
    EXPECT_FALSE(Shows("Place_1/nameText"));
}

TEST_F(Scoreboards, ThePinnedRowFollowsThePlayerThroughEditsOfTheList) {
    StartIn("Leaderboard");
    SkipProfileEditor();
    Finish(Gateway().PostLeaderboardLifetimeScore(1));
    Tap("LeaderboardButton");
    WaitForTappable("LeaderboardItem");

    auto& list = First<ScoreboardListController>();
    // Thirty blank records push the own row from index 0 to 30, out of view, so its pinned copy
    // has to appear.
    list.InsertItems(0, ScoreboardRecords(30));
    EXPECT_TRUE(Shows("playerBottomRow/LeaderboardItem"));
    // The last of the 31 rows has index 30, so two rows from there reach past the end. The list
    // must survive the refusal for the next step.
    EXPECT_THROW(list.RemoveItems(30, 2), std::out_of_range);
    // One blank record remains above the own row, which is now at index 1 and back in view.
    list.RemoveItems(0, 29);
    EXPECT_FALSE(Shows("playerBottomRow/LeaderboardItem"));
    EXPECT_TRUE(Game().CanTap("LeaderboardItem"));
}

TEST_F(Scoreboards, TheLeaderboardShowsItsPodiumAndKeepsTheOwnRowInReach) {
    StartIn("Leaderboard");
    SkipProfileEditor();
    Tap("LeaderboardButton");
    // Nobody has posted a score yet, so the podium has nothing to show.
    WaitToShow("podium/errorText");
    Tap("LeaderboardTab/closeButton");

    Finish(EnterRivals());
    // Less than the weakest rival's 1000, so the own row is the last of 21 and far from the
    // podium.
    Finish(Gateway().PostLeaderboardLifetimeScore(500));
    Tap("LeaderboardButton");
    WaitToShow("Place_1/nameText");
    EXPECT_EQ(TextOf("Place_1/nameText"), kMarkedUpName);
    EXPECT_EQ(TextOf("Place_3/scoreText"), "18000");
    EXPECT_FALSE(Shows("errorText"));
    // The list opens at the own row, so no pinned copy is needed until the drag below moves it out
    // of view.
    EXPECT_FALSE(Shows("playerBottomRow/LeaderboardItem"));

    Game().Drag({270, 500}, {270, 900});
    Tap("playerBottomRow/LeaderboardItem");
    Tap("PlayerProfileTab/saveButton");
    WaitFor("the list to come back on the own row",
            [&] { return Game().CanTap("LeaderboardItem") && !Shows("playerBottomRow/LeaderboardItem"); });
}

TEST_F(Scoreboards, TheProfileEditorSavesWhatItShowsToTheAccountAlone) {
    StartIn("ProfileEditor");
    const std::string localName = core::PlayerIdentityData::PlayerNameLocal();
    Tap("editProfileButton");
    Tap("Avatar_7");
    Tap("inputField");
    // Makes way for the new letter, which takes two bytes in UTF-8 and so also tests that names
    // are not handled byte by byte.
    Game().Press(Key::Backspace);
    Game().Type("Ş");
    Tap("saveButton");
    WaitForTappable("editProfileButton");
    const std::string name = Gateway().NakamaDisplayName();
    EXPECT_THAT(name, testing::EndsWith("Ş"));
    EXPECT_EQ(TextOf("savedText"), name + ", avatar 7");
    EXPECT_EQ(core::PlayerIdentityData::PlayerNameLocal(), localName);

    // Neither a run without a pick nor a pick that was abandoned may change the avatar.
    StartIn("ProfileEditor");
    // The second round picks another avatar and closes the editor without saving, then saves
    // without a pick.
    for (const bool abandonAPick : {false, true}) {
        if (abandonAPick) {
            for (const char* step : {"editProfileButton", "Avatar_2", "closeButton"}) Tap(step);
        }
        Tap("editProfileButton");
        Tap("saveButton");
        WaitForTappable("editProfileButton");
        EXPECT_EQ(TextOf("savedText"), name + ", avatar 7");
    }

    for (const char* step : {"editProfileButton", "Avatar_3"}) Tap(step);
    First<TextInput>().SetText("");
    Tap("saveButton");
    WaitForTappable("editProfileButton");
    EXPECT_EQ(TextOf("savedText"), name + ", avatar 3") << "An empty field erases no name";
}

TEST_F(Scoreboards, TheProfileEditorKeepsWhatItCouldNotSendForTheNextConnection) {
    StartIn("ProfileEditor");
    const std::string name = Gateway().NakamaDisplayName();
    Game().SetOnline(false);
    // Saving before the loss is noticed could still go through the old connection.
    WaitFor("the loss", [] { return !NakamaManager::IsConnected(); });
    for (const char* step : {"editProfileButton", "Avatar_4", "inputField"}) Tap(step);
    Game().Type("q");
    Tap("saveButton");
    WaitForTappable("editProfileButton");
    Tap("editProfileButton");
    EXPECT_EQ(First<TextInput>().Text(), name + "q") << "the editor shows what the account is to hold";
    Tap("closeButton");

    Game().SetOnline(true);
    // Nobody saves again: the reconnection itself has to send the edit that was kept.
    WaitFor(
        "the account to take the edit", [&] { return Gateway().NakamaDisplayName() == name + "q"; }, 10);
    EXPECT_EQ(Gateway().NakamaAvatarIndex(), 4);
}

TEST_F(Scoreboards, AFailureTakesTheSpinnerDown) {
    StartIn("Tournament");
    Finish(FailUnderSpinner());
    EXPECT_FALSE(IsSpinning());

    Game().SetOnline(false);
    Tap("TournamentButton");
    Tap("saveButton");
    // Checked right after the tap, while the attempt is still under way.
    EXPECT_TRUE(IsSpinning());
    WaitToShow("errorText");
    EXPECT_FALSE(IsSpinning());
}

TEST_F(Scoreboards, ARecordThatCannotBeReadCostsOnlyItsRow) {
    StartIn("Tournament");
    // The score of b is 2147483648, one more than a 32-bit int holds, and the avatar of c is not a
    // number, so both rows are dropped. Empty metadata is acceptable and gives d no name and
    // avatar 0. The rows that remain keep their ranks, 1 and 4.
    EXPECT_THAT(
        NakamaExtensions::CastToCustomTournamentRecords({
            .rows = {{.ownerId = "a", .score = 9, .rank = 1, .metadata = R"({"avatarID": 3, "nickname": "Al"})"},
                     {.ownerId = "b", .score = 1LL << 31, .rank = 2, .metadata = "{}"},
                     {.ownerId = "c", .score = 7, .rank = 3, .metadata = R"({"avatarID": "three"})"},
                     {.ownerId = "d", .score = 6, .rank = 4, .metadata = "{}"}},
            .unreadable = {"\"score\" is not a whole number"},
        }),
        ElementsAre(ScoreboardRecord{9, 1, "a", "Al", 3}, ScoreboardRecord{6, 4, "d", "", 0}));
    EXPECT_TRUE(Logged("\"score\" is not a whole number; the row is left out"));
}

}  // namespace
}  // namespace quorvex::test
