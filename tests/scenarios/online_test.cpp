/*
 * Runs one or two simulated phones against a backend in the same process and checks that league
 * scores, names and progress travel between them, survive lost connections and withstand bad
 * replies. A phone is given its options, prepared with saved data, started and synchronised, in
 * that order. The game's managers are static and belong to the phone used last, so a bare call to
 * Game() selects a phone before Money() or NakamaManager is touched. The last two tests need no
 * backend and cover the profile panel and the waiting screen on a plain Scenario.
 */
#include <atomic>

#include "backend/backend_server.h"
#include "core/player/player_data.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/my_nakama_manager.h"
#include "online/profile/player_profile_panel.h"
#include "online/profile/profile_avatar_button.h"
#include "online/waiting/tarvel_waiting_screen.h"
#include "scenarios/level_scenario.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::test {
namespace {

using core::PlayerData;
using core::PlayerIdentityData;
using online::MyNakamaManager;
using online::NakamaManager;
using online::UserAccountMetadata;
using testing::ElementsAre;

core::Currency& Money() {
    return PlayerData::EncryptedDataContainerInstance().Money;
}

/// Phones that share one backend over real HTTP.
class Online : public testing::Test {
protected:
    // Has to run before the phone starts, as the options are what it starts with. The device id
    // decides the account: two phones given the same id share one, which the reinstall tests rely
    // on. The key must equal the one in the backend's settings.
    void Connect(Phone& phone, const std::string& deviceId) const {
        phone.options.deviceId = deviceId;
        phone.options.serverUrl = server.Url();
        phone.options.serverKey = "league-key";
    }

    // Writes the player's state before the game is started. The save comes last so that it holds
    // the name, money, boosters and active league set above it, and the next start then finds
    // them.
    static void PrepareLeaguePlayer(PlayingPhone& phone, const std::string& name, int money) {
        phone.PrepareLevelsPlayed(3);
        phone.Prepare([&] {
            PlayerIdentityData::SetPlayerNameLocal(name);
            Money().SetAmount(money);
            Money().EqualizeFakeToReal();
            PlayerData::OwnedBoosters().at(core::Booster::BoosterType::Time).AddBooster(4);
            MyNakamaManager::ActivateLeagueAfter25000();
            core::EncryptedSaveLoadManager::SavePlayerData();
        });
    }

    static void StartAndSync(Phone& phone) {
        phone.StartToMenu();
        // Being connected is not enough: the phone's data and the account's must have been
        // compared first. The extra second leaves time for what is sent after that.
        phone.WaitFor("the comparison", NakamaManager::NakamaInitialized);
        phone.Wait(1);
    }

    /// Ada with 30,000 and Bo with 40,000, in one group.
    void StartAdaAndBo() {
        Connect(ada, "device-of-ada");
        Connect(other, "device-of-bo");
        PrepareLeaguePlayer(ada, "Ada", 30'000);
        PrepareLeaguePlayer(other, "Bo", 40'000);
        StartAndSync(ada);
        StartAndSync(other);
    }

    // Asks the server for the list again and waits until no request is running. Each row becomes a
    // line such as "1. Bo 40000 *", where the star marks the phone's own player. Without rows the
    // result is empty, and offline it holds the rows known from before.
    static std::vector<std::string> FreshStandings(Phone& phone) {
        phone.Game();
        StartTask(App().lifetime, MyNakamaManager::InitAndGetLeaderboardList("Test", true));
        phone.WaitFor("the refresh", [] { return !MyNakamaManager::RequestingFromServer(); });
        std::vector<std::string> rows;
        for (const auto& row : MyNakamaManager::CurrentLeagueSO().PlayerDataPool()) {
            rows.push_back(
                fmt::format("{}. {} {}{}", row.Rank, row.DisplayName, row.Score, row.ThisPlayer ? " *" : ""));
        }
        return rows;
    }

    // The order of the members matters. They are destroyed from the last to the first, so the
    // phones go before the server they talk to, and the server before the folder it stores its
    // data in.
    TempDir serverFolder;
    backend::BackendServer server{{
        .dataDir = serverFolder.Path(),
        .settings = {.serverKey = "league-key"},
        .calendar = [] { return std::chrono::floor<std::chrono::seconds>(drive::Driver::kDefaultNow); },
    }};
    PlayingPhone ada, other;
};

TEST_F(Online, TwoDevicesSeeEachOthersScoresAndNames) {
    StartAdaAndBo();
    EXPECT_THAT(FreshStandings(other), ElementsAre("1. Bo 40000 *", "2. Ada 30000"));

    // Selects Ada's phone, as Bo's was used last and Money() would otherwise change his amount.
    // The second that follows lets the new score reach the server.
    ada.Game();
    Money().SetAmount(50'000);
    ada.Wait(1);
    EXPECT_THAT(FreshStandings(other), ElementsAre("1. Ada 50000", "2. Bo 40000 *"));

    for (const char* control : {"profilePanelButton", "nameButton", "inputField"}) other.Tap(control);
    // The typed letters are added to the name already in the field, so "Bo" becomes "Boğaç".
    // Letters outside ASCII also check that names pass through the requests and the list
    // unchanged.
    other.Game().Type("ğaç");
    other.Tap("saveButton");
    other.Wait(1);
    EXPECT_THAT(FreshStandings(ada), ElementsAre("1. Ada 50000 *", "2. Boğaç 40000"));
}

TEST_F(Online, AScoreThatClaimsAnotherPlayersNameIsFiledUnderTheSenders) {
    StartAdaAndBo();
    ada.Game();
    const std::string adaUserName = NakamaManager::Instance()->NakamaUserName();
    other.Game();
    const std::string token = NakamaManager::Instance()->NakamaSession()->authToken;

    // The metadata carries Ada's nickname and user name, while the request is signed with the
    // token of Bo's session.
    const nlohmann::json posing{
        {"tier_no", 1}, {"leagueScore", 999'999}, {"metadata", {{"nickname", "Ada"}, {"userName", adaUserName}}}};
    // Handed to the backend directly, without HTTP. The payload is encoded twice because the call
    // expects a JSON string that itself contains JSON: the inner dump makes the text, the outer
    // one quotes it.
    const auto reply = server.Backend().Handle({.method = "POST",
                                                .url = "/v2/rpc/submit_league_score_rpc",
                                                .authorization = "Bearer " + token,
                                                .body = nlohmann::json(posing.dump()).dump()});
    ASSERT_TRUE(reply.Succeeded()) << reply.body;
    // The score counts for Bo, whose token it came with, and shows his name; Ada keeps her own
    // 30,000.
    EXPECT_THAT(FreshStandings(ada), ElementsAre("1. Bo 999999", "2. Ada 30000 *"));
    EXPECT_THAT(FreshStandings(other), ElementsAre("1. Bo 999999 *", "2. Ada 30000"));
}

TEST_F(Online, ProgressComesBackOnAReinstall) {
    Connect(ada, "device-of-ada");
    PrepareLeaguePlayer(ada, "Ada", 30'000);
    StartAndSync(ada);
    for (const char* control : {"profilePanelButton", "setButton", "Avatar_5", "saveButton"}) ada.Tap(control);
    ada.Wait(1);
    const std::string progress = UserAccountMetadata::ThisPlayerUserMetadata().ToJson();
    // The first phone is gone before the second starts with the same device id, as after a
    // reinstall. The second has no saved data of its own, so what it shows must come from the
    // account.
    ada.Quit();

    Connect(other, "device-of-ada");
    StartAndSync(other);
    EXPECT_EQ(UserAccountMetadata::ThisPlayerUserMetadata().ToJson(), progress);
    EXPECT_EQ(PlayerIdentityData::PlayerNameLocal(), "Ada");
    EXPECT_EQ(PlayerIdentityData::PlayerAvatarIdx(), 5);
    EXPECT_THAT(FreshStandings(other), ElementsAre("1. Ada 30000 *"));
    other.StartLevel();
    // A level other than m0000 shows that the levels played came back too, not just the profile.
    EXPECT_NE(other.State()["level"]["id"], "m0000");
}

TEST_F(Online, WhatWasEarnedOfflineIsSentWhenTheConnectionReturns) {
    Connect(ada, "device-of-ada");
    PrepareLeaguePlayer(ada, "Ada", 30'000);
    StartAndSync(ada);
    ada.Game().SetOnline(false);
    ada.WaitFor("the loss", [] { return !NakamaManager::IsConnected(); });
    // Earned and saved while offline. The standings fetched next still say 30,000, because the
    // list cannot be renewed without a connection.
    Money().SetAmount(31'000);
    core::EncryptedSaveLoadManager::SavePlayerData();
    EXPECT_THAT(FreshStandings(ada), ElementsAre("1. Ada 30000 *"));

    ada.Game().SetOnline(true);
    ada.WaitFor("the return", NakamaManager::IsConnected);
    ada.Wait(1);
    EXPECT_THAT(FreshStandings(ada), ElementsAre("1. Ada 31000 *"));
    // A second phone on the same account proves that the money reached the server and does not
    // merely stand in the first phone's list.
    Connect(other, "device-of-ada");
    StartAndSync(other);
    EXPECT_EQ(other.State()["money"], 31'000);
}

/// The portraits that the profile's edit view marks as chosen.
std::vector<std::string> HighlightedAvatars() {
    std::vector<std::string> names;
    for (const auto& button : App().scenes.Tree().GetAllInChildren<online::ProfileAvatarButton>()) {
        // Looks at the frame's own active flag, on the phone used last.
        if (button->GetNode().Find("highlightFrame")->IsActive()) names.push_back(button->GetNode().name);
    }
    return names;
}

TEST_F(Online, AProfileSavedOfflineOutlivesTheGameAndTheAccountsOlderValuesAndIsSentOnce) {
    std::atomic<int> accountUpdates = 0;
    // Stands between the phone and the real backend: it passes each request on and counts those
    // that update the account. The counter is atomic because requests may be handled on another
    // thread than the test's.
    const backend::HttpServer counting({}, 1 << 16, [&](const platform::HttpRequest& request) {
        if (request.method == "PUT" && request.url.ends_with("/v2/account")) ++accountUpdates;
        return server.Backend().Handle(request);
    });
    Connect(ada, "device-of-ada");
    // Replaces the address that Connect has just set, so it must come after it.
    ada.options.serverUrl = counting.Url();
    PrepareLeaguePlayer(ada, "Ada", 30'000);
    StartAndSync(ada);
    // The account must have received its first name before the updates are counted, or that
    // earlier update would be taken for the one sent after the return.
    ada.WaitFor("the account's name", [] { return NakamaManager::Instance()->NakamaDisplayName() == "Ada"; });
    const int updatesBefore = accountUpdates;

    ada.Game().SetOnline(false);
    ada.WaitFor("the loss", [] { return !NakamaManager::IsConnected(); });
    for (const char* control : {"profilePanelButton", "setButton", "Avatar_5", "inputField"}) ada.Tap(control);
    ada.Game().Type("z");
    ada.Tap("saveButton");
    // The second choice is left with the back button instead of being saved, so opening the edit
    // view again must mark portrait 5, not 2.
    for (const char* control : {"setButton", "Avatar_2", "backButton", "setButton"}) ada.Tap(control);
    EXPECT_THAT(HighlightedAvatars(), ElementsAre("Avatar_5")) << "a choice that was not saved is dropped";

    // Makes the next start offline too, so the saved edit has to come from the phone's own data.
    // On the return the account still holds the older name and portrait, and they must not win.
    ada.options.online = false;
    ada.StartToMenu();
    ada.Wait(1);
    ada.Game().SetOnline(true);
    ada.WaitFor("the return", NakamaManager::IsConnected);
    ada.Wait(2);
    EXPECT_EQ(PlayerIdentityData::PlayerNameLocal(), "Adaz");
    EXPECT_EQ(PlayerIdentityData::PlayerAvatarIdx(), 5);
    // Name and portrait go out together in one update, and the two seconds before this would let a
    // repeated one show up.
    EXPECT_EQ(accountUpdates, updatesBefore + 1);

    Connect(other, "device-of-ada");
    StartAndSync(other);
    EXPECT_EQ(PlayerIdentityData::PlayerNameLocal(), "Adaz");
    EXPECT_EQ(PlayerIdentityData::PlayerAvatarIdx(), 5);
}

TEST_F(Online, AServerThatAnswersGarbageLeavesTheGameAlone) {
    // The first is not JSON and the second is nested extremely deep, while the last two parse but
    // hold values of the wrong type or far out of range.
    const std::vector<std::string> garbage = {
        "<html>", std::string(100'000, '['), R"({"token": 5, "payload": [], "user": {"metadata": 7}, "objects": 1})",
        R"({"payload": "{\"exist\": true, \"duration\": 1e30}", "user": {"avatar_url": "a_b_c",
            "metadata": "{\"dataVersion\": 99, \"money\": -1e30}"}})"};
    std::atomic<std::size_t> kind = 0;
    // It lets the phone log in, except with its first kind of garbage.
    const backend::HttpServer hostile({}, 1 << 16, [&](const platform::HttpRequest& request) {
        if (kind > 0 && request.authorization.starts_with("Basic")) return server.Backend().Handle(request);
        return platform::HttpResponse{.status = 200, .body = garbage.at(kind)};
    });
    // Declared after the server it uses, so it is destroyed first.
    PlayingPhone phone;
    Connect(phone, "device-of-ada");
    phone.options.serverUrl = hostile.Url();
    PrepareLeaguePlayer(phone, "Ada", 30'000);

    for (std::size_t next = 0; next < garbage.size(); ++next) {
        kind = next;
        phone.StartToMenu();
        // A copy, not a reference, so that a change made while the standings are fetched would
        // show up in the comparison.
        const UserAccountMetadata before = UserAccountMetadata::ThisPlayerUserMetadata();
        EXPECT_THAT(FreshStandings(phone), testing::IsEmpty());
        EXPECT_EQ(UserAccountMetadata::ThisPlayerUserMetadata(), before);
        EXPECT_EQ(before.money, 30'000);
    }
    // The last kind lets the login through, so the phone counts as connected although its other
    // replies were garbage.
    EXPECT_TRUE(NakamaManager::IsConnected());
    phone.StartLevel();
}

using Profile = Scenario;

TEST_F(Profile, BackDropsAnEditAndThenClosesThePanelWithItsBanner) {
    StartToMenu();
    Wait(2);
    const std::string name = PlayerIdentityData::PlayerNameLocal();
    for (const char* control : {"profilePanelButton", "setButton", "Avatar_3", "inputField"}) Tap(control);
    Game().Type("x");
    EXPECT_TRUE(services::MyAdManager::IsBannerON());
    EXPECT_TRUE(online::PlayerProfilePanel::IsNameAndAvatarAsked());

    // The first press leaves the edit view and restores the old name and portrait; only the second
    // closes the panel, and the banner goes with it.
    Game().Back();
    Wait(1);
    EXPECT_EQ(TextOf("nameText"), name);
    EXPECT_EQ(PlayerIdentityData::PlayerAvatarIdx(), 0);
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    Game().Back();
    WaitForTappable("playButton");
    EXPECT_FALSE(services::MyAdManager::IsBannerON());
}

using WaitingScreen = Scenario;

TEST_F(WaitingScreen, EitherOfItsPartsKeepsTouchesOff) {
    using Screen = online::TarvelWaitingScreen;
    StartToMenu();
    // Each part is opened and closed alone before the next one, so neither can hide that the other
    // fails to block touches.
    for (const auto& [open, close] : {std::pair(&Screen::ActivateSpinner, &Screen::DeactivateSpinner),
                                      std::pair(&Screen::ActivateInputBlocker, &Screen::DeactivateInputBlocker)}) {
        open();
        Wait(0.1);
        EXPECT_FALSE(Game().CanTap("playButton"));
        close();
        WaitForTappable("playButton", 1);
    }
}

}  // namespace
}  // namespace quorvex::test
