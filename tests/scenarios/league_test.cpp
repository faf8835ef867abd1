/*
 * Plays a league season from joining to claiming the prize, with one real game against a local
 * server. The server's calendar follows serverTime and its failures follow broken, so a test can
 * end a season or fail a request at will. Rivals are plain requests to the backend, added before
 * the game starts so that the player lands on a chosen rank. The tests then watch the bar in the
 * menu, the league page and the claim window, and compare what was paid with kOwnMoney and
 * kOwnGems.
 */
#include <atomic>

#include "backend/http_server.h"
#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "online/league/league_claim.h"
#include "online/league/my_nakama_manager.h"
#include "online/profile/player_profile_panel.h"
#include "platform/sandbox/backend/sandbox_backend.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using core::PlayerData;
using core::PlayerIdentityData;
using nlohmann::json;
using online::LeagueClaim;
using online::MyNakamaManager;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kOwnMoney = 30'000, kOwnGems = 7;
constexpr std::chrono::weeks kSeason{1};

/// One phone in a group of plain clients, on a server whose calendar and failures are in the test's hands.
class League : public Scenario {
protected:
    enum class Broken { Nothing, Delete, Account, Everything };

    League() {
        options.serverUrl = server.Url();
        options.serverKey = "key";
    }
    // The server and its backend are members, destroyed before the base class is. The game has to
    // quit first, while there is still somebody to answer it.
    ~League() override { Quit(); }

    void AddRival(const std::string& name, int tier, int score) {
        // A new device id makes a new account on every call, and its token signs the join that
        // follows.
        const json login = Post("/v2/account/authenticate/device?create=true",
                                "Basic a2V5Og==", {{"id", fmt::format("rival-device-{}", ++rivals)}});
        const json entry = {
            {"tier_no", tier}, {"leagueScore", score}, {"metadata", {{"nickname", name}, {"avatarURL", "x_y_z"}}}};
        // The entry is turned to text here and again by Post, so the request body is a JSON string
        // that itself holds JSON.
        Post("/v2/rpc/run_league_join_logic_rpc", "Bearer " + login["token"].get<std::string>(), entry.dump());
    }

    void PrepareLeague(int tier) {
        Prepare([&] {
            PlayerIdentityData::SetPlayerNameLocal("Ada");
            // Both tiers start out equal, as they are again once a claim has been completed.
            PlayerIdentityData::SetPlayerTierLocalEncrypted(tier);
            PlayerIdentityData::SetPlayerPreviousTierLocal(tier);
            online::PlayerProfilePanel::SetIsNameAndAvatarAsked(true);
            PlayerData::EncryptedDataContainerInstance().Money.SetAmount(kOwnMoney);
            PlayerData::EncryptedDataContainerInstance().Gem.SetAmount(kOwnGems);
            MyNakamaManager::ActivateLeagueAfter25000();
            core::EncryptedSaveLoadManager::SavePlayerData();
        });
    }

    void StartInLeague(int tier, int rank, int rivalsBelow = 0) {
        // Counts all rivals so far, including any the test added itself. For rank 25 with one
        // rival present it adds 23, with scores from 59,999 downwards. The player's 30,000 puts
        // them next, and those below start at 29,999.
        for (int i = 1; rivals + 1 < rank; ++i) AddRival(fmt::format("Above{}", i), tier, 2 * kOwnMoney - i);
        for (int i = 1; i <= rivalsBelow; ++i) AddRival(fmt::format("Below{}", i), tier, kOwnMoney - i);
        PrepareLeague(tier);
        StartToMenu();
        // The dash and the full stop belong to the search: without them, rank 1 would also be
        // found in 10 or 21.
        WaitForBar(fmt::format(" - {}.", rank));
    }

    void WaitForBar(const std::string& words) {
        WaitFor(words, [&] {
            // The line may not be on screen yet, which counts as not found and is tried again.
            const auto line = Game().Find("LeagueSmallMenuPanel/barBGButton/content/descriptionText");
            return line && line->text.find(words) != std::string::npos;
        });
    }

    /// The phone stays on, and learns of the end from its next refresh.
    void EndSeasonAndOpenClaim() {
        // An hour into the second season. The pause that follows makes the phone ask the server
        // again when it returns.
        SetServerTime(kSeason + 1h);
        Game().Pause(60);
        Tap("barBGButton");
        WaitForTappable("claimButton");
    }

    void WaitForNewSeason() {
        WaitForTappable("Ada/rwB");
        Wait(5);
    }

    void Swipe(float fromY, float toY) {
        Game().Drag({270, fromY}, {270, toY});
        Wait(2);
    }

    int GemsWon() { return State()["gems"].get<int>() - kOwnGems; }

    /// Counted from the start of the first season.
    void SetServerTime(std::chrono::seconds time) { serverTime = time; }

    // Set by the test and read while the server handles a request, so it is atomic, as serverTime
    // is.
    std::atomic<Broken> broken = Broken::Nothing;

private:
    json Post(const std::string& path, const std::string& authorization, const json& body) {
        // Goes to the backend directly and not through Serve, so a failure set in broken does not
        // touch the rivals.
        const auto reply =
            backend.Handle({.method = "POST", .url = path, .authorization = authorization, .body = body.dump()});
        EXPECT_TRUE(reply.Succeeded()) << reply.body;
        return json::parse(reply.body);
    }

    platform::HttpResponse Serve(const platform::HttpRequest& request) {
        // Delete and Account each fail one kind of request by the end of its address and let the
        // rest through. The refusal's body is no JSON, so the game must also cope with a reply it
        // cannot parse.
        const bool refused = broken == Broken::Everything ||
                             (broken == Broken::Delete && request.url.ends_with("/storage/delete")) ||
                             (broken == Broken::Account && request.url.ends_with("/account"));
        return refused ? platform::HttpResponse{.status = 400, .body = "<garbage>"} : backend.Handle(request);
    }

    int rivals = 0;
    std::atomic<std::chrono::seconds> serverTime{9h};
    TempDir serverFolder;
    platform::SandboxBackend backend{serverFolder.Path(), {.league = {.length = kSeason, .closedFor = 1h}}, [this] {
                                         // Cut down to midnight, so that time zero is the start of
                                         // a season. With the initial 9h a test begins nine hours
                                         // into it.
                                         return std::chrono::floor<std::chrono::days>(drive::Driver::kDefaultNow) +
                                                serverTime.load();
                                     }};
    // Declared last, so it is built after the backend it calls and destroyed before it.
    backend::HttpServer server{{},
                               platform::SandboxBackend::kMaxBodyBytes,
                               [this](const platform::HttpRequest& request) { return Serve(request); }};
};

TEST(LeagueClaim, TheTopTenRiseAndOnlyTheLastLegendsFall) {
    using enum LeagueClaim::Case;
    // The cases sit at the limits: rank 10 rises and 11 stays, and in tier 13 rank 39 stays while
    // 40 falls. In tier 12 rank 40 stays too. Rank 0 must not pass for one of the top ten.
    const std::tuple<int, int, LeagueClaim::Case> cases[] = {{12, 10, Promotion}, {13, 10, Legendary}, {1, 11, Join},
                                                             {13, 39, Join},      {13, 40, Demotion},  {12, 40, Join},
                                                             {1, 0, Join}};
    for (const auto& [tier, rank, outcome] : cases) {
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((LeagueClaim{tier, rank}.Outcome()), outcome) << "tier " << tier << ", rank " << rank;
    }
}

TEST_F(League, AFullGroupScrollsPastThePinnedOwnRowAndShowsItsPrizes) {
    // A name with tags and no place to break. It must appear letter for letter, not as colour or
    // picture, and stay inside its row.
    const std::string markup = "<color=#f00><sprite=no/such>" + std::string(200, 'W');
    AddRival(markup, 4, 2'000'000'000);
    // The rival above and 23 more stand before the player and 25 behind, which fills the group
    // with 50.
    StartInLeague(4, 25, 25);
    Tap("barBGButton");
    Tap("Above1/rwB");
    Wait(1);
    EXPECT_EQ(TextOf("leaguePrizeWindow/prizeText"), "220");
    EXPECT_TRUE(std::ranges::any_of(Game().Ui(), [&](const auto& node) { return node.text == markup; }));
    EXPECT_THAT(Overflowing(), IsEmpty());
    // The own row is out of view further down, so a copy is pinned at the bottom. Once the list
    // has scrolled past it, the copy moves to the top.
    EXPECT_EQ(TextOf("playerBottomRow/Ada/playerRank"), "25.");
    EXPECT_FALSE(Shows("playerTopRow/Ada/playerRank"));

    for (int i = 0; i < 10; ++i) Swipe(800, 340);
    EXPECT_FALSE(Shows("leaguePrizeWindow/prizeText"));
    EXPECT_EQ(TextOf("Below25/playerRank"), "50.");
    EXPECT_FALSE(Shows("Below25/rwB"));
    EXPECT_FALSE(Shows("playerBottomRow/Ada/playerRank"));
    PlayerIdentityData::SetPlayerNameLocal("Grace");
    // Rows are named after their player, so the new name shows in the path as well as in the text.
    EXPECT_EQ(TextOf("playerTopRow/Grace/playerName"), "Grace");
}

TEST_F(League, ALatecomerWaitsForTheNextSeasonAndIsThenShownInIt) {
    // The league is closed for the last hour of a season, so a player who comes 20 seconds before
    // its end cannot join.
    SetServerTime(kSeason - 20s);
    PrepareLeague(1);
    StartToMenu();
    const std::string wait(core::LocalizationManager::Text(core::LocalizationContents::WAIT_LEAGUE_WARNING));
    WaitForBar(wait);
    Tap("barBGButton");
    Wait(2);
    EXPECT_EQ(TextOf("LeaguePanel/descriptionText"), wait);
    EXPECT_THAT(Overflowing(), IsEmpty());

    SetServerTime(kSeason);
    // Nothing prompts the phone here. It has to ask again by itself when the 20 seconds are over,
    // which the limit of 25 allows for.
    WaitForTappable("Ada/rwB", 25);
    EXPECT_FALSE(Shows("LeaguePanel/descriptionText"));
}

TEST_F(League, ThePageWorksAsSoonAsTheFirstConnectionComes) {
    PrepareLeague(1);
    options.online = false;
    StartToMenu();
    WaitForBar("No connection");
    Game().SetOnline(true);
    Wait(6);
    Tap("barBGButton");
    WaitForTappable("Ada/rwB", 5);
}

TEST_F(League, TheFirstStandingsAskForAName) {
    StartInLeague(1, 1);
    // Has to follow the start, because PrepareLeague marks the question as already asked.
    online::PlayerProfilePanel::SetIsNameAndAvatarAsked(false);
    Tap("barBGButton");
    WaitForTappable("saveButton");
}

struct Season {
    const char* name;
    int tier, rank;
    const char* sentence;
    bool playsSequence;
    // The tier and the trophies are totals after the claim. The gems, money and boosters are what
    // it adds.
    int newTier, gems, money, boosters, trophies;
};

class SeasonEnd : public League, public testing::WithParamInterface<Season> {};

TEST_P(SeasonEnd, TheClaimPaysOnceAndOpensTheNextSeason) {
    const Season& season = GetParam();
    const auto hammers = [] { return PlayerData::OwnedBoosters().at(core::Booster::BoosterType::Hint).ownedCount; };
    StartInLeague(season.tier, season.rank);
    const int hammersBefore = hammers();
    EndSeasonAndOpenClaim();
    EXPECT_THAT(TextOf("LeagueClaimWindow/description"), HasSubstr(season.sentence));
    EXPECT_EQ(Shows("prizeText"), season.gems > 0);
    EXPECT_THAT(Overflowing(), IsEmpty());

    Tap("claimButton");
    Wait(2.5);
    EXPECT_EQ(Shows("secondShow/title"), season.playsSequence);
    WaitForNewSeason();
    EXPECT_EQ(PlayerIdentityData::PlayerTierLocalEncrypted(), season.newTier);
    // The previous tier must have caught up, or the change would still count as new at the next
    // start.
    EXPECT_EQ(PlayerIdentityData::PlayerPreviousTierLocal(), season.newTier);
    EXPECT_EQ(GemsWon(), season.gems);
    // The amount shown has to arrive at the amount owned once the gems have flown in.
    EXPECT_EQ(PlayerData::EncryptedDataContainerInstance().Gem.FakeAmount(), kOwnGems + season.gems);
    EXPECT_EQ(State()["money"], kOwnMoney + season.money);
    EXPECT_EQ(hammers() - hammersBefore, season.boosters);
    EXPECT_EQ(PlayerIdentityData::PlayerTrophyCountLocalEncrypted(), season.trophies);

    Tap("LeaguePanel/backButton");
    // The rivals did not join the new season, so the player is alone in the group and first.
    WaitForBar(fmt::format("{} - 1.", online::LeagueName(season.newTier)));
}

// Tier 13 is the top: its winner stays there and gains a trophy, and its last ranks drop to 12.
// Elsewhere rank 11 keeps its tier and wins nothing. The names become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(League, SeasonEnd,
                         testing::Values(Season{"PromotionWithBoosters", 6, 1, "moving up", true, 7, 280, 0, 1, 0},
                                         Season{"PromotionWithMoney", 7, 10, "moving up", true, 8, 150, 50'000, 0, 0},
                                         Season{"Legendary", 13, 1, "legends", true, 13, 1175, 0, 0, 1},
                                         Season{"Demotion", 13, 40, "slipped", true, 12, 0, 0, 0, 0},
                                         Season{"Join", 8, 11, "new season", false, 8, 0, 0, 0, 0}),
                         [](const auto& season) { return season.param.name; });

TEST_F(League, APrizeIsCreditedOnceWhenItsResultIsDeleted) {
    StartInLeague(1, 1);
    EndSeasonAndOpenClaim();

    // While the result cannot be deleted on the server, nothing may be paid: it could be claimed
    // again, and would then pay twice.
    broken = Broken::Delete;
    Tap("claimButton");
    WaitForTappable("claimButton");
    EXPECT_THAT(TextOf("LeagueClaimWindow/description"), HasSubstr("went wrong"));
    EXPECT_EQ(GemsWon(), 0);

    // Now the deletion goes through and reading the account fails. The result is gone, so the
    // prize must be paid all the same.
    broken = Broken::Account;
    Tap("claimButton");
    WaitForNewSeason();
    EXPECT_EQ(GemsWon(), 100);
    EXPECT_FALSE(Shows("claimButton"));
    Tap("LeaguePanel/backButton");
    WaitForBar(" - 1.");
}

TEST_F(League, QuittingDuringTheSequenceKeepsThePrizeAndTheTier) {
    StartInLeague(1, 1);
    EndSeasonAndOpenClaim();
    Tap("claimButton");
    WaitFor("the sequence", [&] { return Shows("firstShow/title"); });
    // Starts over in the middle of the sequence. The prize and the new tier must have been saved
    // before it began to play, and it must not play again.
    Start();
    WaitForBar("Bronze-II - 1.");
    EXPECT_EQ(GemsWon(), 100);
    EXPECT_EQ(PlayerIdentityData::PlayerPreviousTierLocal(), 2);
}

TEST_F(League, AFailureIsToldAndLeavesThePageAndTheBarUsable) {
    StartInLeague(1, 1);
    broken = Broken::Everything;
    Game().Pause(60);
    Tap("barBGButton");
    WaitFor("the notice", [&] { return Shows("LeaguePanel/descriptionText"); });
    EXPECT_THAT(TextOf("LeaguePanel/descriptionText"), HasSubstr("went wrong"));
    WaitForTappable("avatarButton");

    Game().SetOnline(false);
    // Time for the phone to notice the change of connection.
    Wait(6);
    Tap("LeaguePanel/backButton");
    WaitForBar("No connection");

    // The page and the bar recover in the same run, without a restart.
    broken = Broken::Nothing;
    Game().SetOnline(true);
    Wait(6);
    Tap("barBGButton");
    WaitForTappable("Ada/rwB");
}

// The prize starts to fly as the sequence ends. Leaving the page just then must still give the menu its HUD, without
// which lives would never come back.
class LeavingAClaim : public League, public testing::WithParamInterface<double> {};

TEST_P(LeavingAClaim, GivesTheHomePageItsWholeHud) {
    StartInLeague(1, 1);
    EndSeasonAndOpenClaim();
    Tap("claimButton");
    // The quarter-second steps from 4 to 4.75 spread the exit over the moment when the sequence
    // ends and the prize sets off.
    Wait(GetParam());
    Game().Back();
    Wait(10);
    for (const char* indicator : {"lifeIndicator/lifeButton", "gemIndicator/gemButton", "moneyIndicator/moneyButton"}) {
        EXPECT_TRUE(Shows(fmt::format("Hud/{}", indicator))) << indicator;
    }
}

INSTANTIATE_TEST_SUITE_P(League, LeavingAClaim, testing::Values(4.0, 4.25, 4.5, 4.75));

}  // namespace
}  // namespace quorvex::test
