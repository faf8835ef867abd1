/*
 * Runs the online gateway and the league coordinator against an embedded backend inside the test
 * process. Requests pass through a scripted transport, which notes them and answers from a
 * replaced reply or from the backend, or holds account requests back until the test lets them go.
 * A test sets up the device, the settings or the local save first, then calls Launch, and moves
 * time on through frames or the clock. The counts of requests, the player record and the announced
 * season status show what happened.
 */
#include <fstream>
#include <list>

#include "core/config/constants.h"
#include "core/player/player_data.h"
#include "engine/storage/sqlite.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/league_claim.h"
#include "online/league/league_timer.h"
#include "online/league/my_nakama_manager.h"
#include "online/league/player_pool_so.h"
#include "platform/protected_storage.h"
#include "platform/sandbox/backend/embedded_backend.h"
#include "platform/sandbox/sandbox_device.h"
#include "platform/sandbox/sandbox_geolocation.h"
#include "support/app_test.h"

namespace quorvex::online {
namespace {

using core::PlayerData;
using core::PlayerIdentityData;
using nlohmann::json;
using platform::HttpRequest;
using platform::HttpResponse;
using Progress = UserAccountMetadata;

HttpResponse Reply(const json& body) {
    return {.status = 200, .body = body.dump()};
}

/// Hands each request to a function that answers it now or later.
class ScriptedTransport final : public platform::HttpTransport {
public:
    using Script = std::function<void(HttpRequest, Promise<HttpResponse>)>;

    explicit ScriptedTransport(Script answer) : HttpTransport([] { return true; }), script(std::move(answer)) {}

private:
    // The promise is handed on with the request, so the script may keep it and answer in a later
    // frame. That is how account requests are held back.
    void Start(HttpRequest request, Promise<HttpResponse> reply) override { script(std::move(request), reply); }

    Script script;
};

/// The gateway and the coordinator before a stand-in backend, some of whose replies a test may replace.
class Gateway : public test::AppTest {
protected:
    Gateway() { OpenServer(); }

    // Each call opens a backend on a new folder, so accounts made before are unknown to it. Tests
    // call it again after changing settings. The list keeps earlier folders in place until the
    // test ends, and the backend reads the app's clock in whole seconds, so moving that clock ages
    // sessions and seasons on both sides.
    void OpenServer() {
        server = platform::OpenEmbeddedBackend(serverFolders.emplace_back().Path(), settings, [] {
            return std::chrono::floor<std::chrono::seconds>(App().clock.UtcNow());
        });
    }

    void Launch() {
        Provide<platform::Device>(std::make_shared<platform::SandboxDevice>(deviceId, "en", online));
        Provide<platform::Geolocation>(std::make_shared<platform::SandboxGeolocation>());
        const auto transport = std::make_shared<ScriptedTransport>([this](HttpRequest request, auto reply) {
            // Reads and writes of the account are held separately. A held request reaches Answer
            // only when it is released, so until then it is missing from requests.
            const bool held = request.method == "GET" ? holdAccountReads : holdAccountWrites;
            if (held && request.url.ends_with("/v2/account")) {
                heldAccountRequests.emplace_back(std::move(request), reply);
            } else {
                reply.Resolve(Answer(request));
            }
        });
        NewNode().Add<NakamaManager>(ServerAccess{{.host = ""}, transport});
        NewNode().Add<MyNakamaManager>({NewNode().Add<LeagueTimer>()});
        // Keeps the latest announcement; an empty one clears what was there before.
        MyNakamaManager::CurrentSeasonStatusRefreshedEvent().Subscribe(
            App().lifetime, [this](const std::optional<SeasonStatus>& announced) { status = announced; });
        // Gives the login and the first exchange with the league time to finish, so tests can
        // count from here.
        RunFor(1);
    }

    void Relaunch() {
        Restart();
        // Clears the notes before the new launch, so the counts belong to that launch alone. The
        // server is not opened again and still knows the account.
        requests.clear();
        Launch();
    }

    void LaunchInLeague() {
        // Comes before Launch, so that the league is already active when the coordinator starts.
        MyNakamaManager::ActivateLeagueAfter25000();
        Launch();
    }

    void ReleaseAccountRequests() {
        // The flags fall first and the list is emptied before the first answer, because an answer
        // may set off new account requests. These must pass straight through and must not be added
        // to a list that is being walked over.
        holdAccountReads = holdAccountWrites = false;
        for (const auto& [request, reply] : std::exchange(heldAccountRequests, {})) reply.Resolve(Answer(request));
    }

    /// The tiers that the league was asked to place the player in.
    std::vector<int> JoinedTiers() const {
        std::vector<int> tiers;
        for (const HttpRequest& request : requests) {
            if (request.url.ends_with("run_league_join_logic_rpc")) {
                // The body is a JSON string whose text is JSON again, hence two parses: the outer
                // gives the text {"tier_no":8}, the inner the number 8.
                tiers.push_back(json::parse(json::parse(request.body).get<std::string>()).at("tier_no"));
            }
        }
        return tiers;
    }

    HttpResponse Answer(const HttpRequest& request) {
        // Noted before the lookup, so requests with a replaced reply are counted too. The backend
        // never sees those.
        requests.push_back(request);
        for (const auto& [route, reply] : replaced) {
            // A route matches when the address merely contains it: "/v2/storage" also catches
            // "/v2/storage/delete". If several match, the first in alphabetical order wins.
            if (request.url.find(route) != std::string::npos) return reply;
        }
        return server(request);
    }

    void CompareWith(const std::string& snapshot) {
        // The snapshot travels as text inside the user object, so it may be broken while the reply
        // around it is sound. The replacement stays in force after the call, for later account
        // requests too.
        replaced = {{"/v2/account", Reply({{"user", {{"metadata", snapshot}}}})}};
        NakamaManager::CompareUserAccountMetadata();
        RunFor(0.2f);
    }

    std::ptrdiff_t Requests(std::string_view route) const {
        return std::ranges::count_if(requests,
                                     [&](const HttpRequest& sent) { return sent.url.find(route) != sent.url.npos; });
    }

    template <typename T>
    T Await(Task<T> task) {
        while (!task.Step()) RunFrames();
        return task.Result();
    }

    // Leaves its outcome in claimed, since a task started in the background has nobody waiting for
    // its result.
    Task<> Claim(LeagueClaim claim) { claimed = co_await LeagueClaim::Take(claim); }

    // False when the refresh was turned away, for example because one is running or the last was
    // too recent; force lifts the second limit but not the first.
    bool Refresh(bool force) { return Await(MyNakamaManager::InitAndGetLeaderboardList("Test", force)); }

    std::string deviceId = "secret-device-1234";
    platform::BackendSettings settings;
    std::list<test::TempDir> serverFolders;
    platform::HttpHandler server;
    std::map<std::string, HttpResponse> replaced;
    std::vector<HttpRequest> requests;
    bool online = true, holdAccountReads = false, holdAccountWrites = false, claimed = false;
    std::vector<std::pair<HttpRequest, Promise<HttpResponse>>> heldAccountRequests;
    std::optional<SeasonStatus> status;
};

TEST(ServerSettings, TakeAnAddressApart) {
    // Without a port the scheme decides, 80 or 443, and a closing slash is dropped. The brackets
    // keep the colons of an IPv6 host from being taken for the start of a port.
    for (const auto& [given, full] : {std::pair{"http://localhost:7350/", "http://localhost:7350"},
                                      {"https://example.com", "https://example.com:443"},
                                      {"http://[::1]", "http://[::1]:80"}}) {
        NakamaServerSettings settings;
        settings.SetUrl(given);
        EXPECT_EQ(settings.Url(), full);
    }
}

TEST_F(Gateway, KeepsItsCredentialsOutOfTheLogAndThePlainPreferences) {
    Launch();
    ASSERT_TRUE(NakamaManager::IsConnected());
    const platform::Session session = *NakamaManager::Instance()->NakamaSession();
    for (const std::string& secret : {deviceId, session.authToken, session.refreshToken}) EXPECT_FALSE(Logged(secret));
    // The last four characters of the device ID may be logged, enough to tell devices apart; the
    // whole ID and both tokens may not.
    EXPECT_TRUE(Logged("...1234"));
    // Under the same key the plain preferences must hold something other than the token, while
    // ProtectedStorage, working on those preferences, must give the token back.
    EXPECT_NE(App().preferences.GetString(NakamaManager::AuthTokenPrefKey), session.authToken);
    const platform::ProtectedStorage storage(App().preferences, folder.Path());
    EXPECT_EQ(storage.Get(NakamaManager::AuthTokenPrefKey), session.authToken);
    EXPECT_EQ(storage.Get(NakamaManager::RefreshTokenPrefKey), session.refreshToken);
}

TEST_F(Gateway, ReusesItsSessionUntilTheServerRefusesIt) {
    // The device has no usable ID, so the gateway makes one up, 36 characters long, and has to
    // keep it across launches.
    deviceId = "n/a";
    settings.tokenLifetime = 25h;
    OpenServer();
    Launch();
    const std::string madeUpId = NakamaManager::Instance()->DeviceId();
    EXPECT_EQ(madeUpId.size(), 36);

    Relaunch();
    EXPECT_EQ(Requests("authenticate") + Requests("refresh"), 0);
    // 25 - 2 = 23 hours are left, so the session is still valid and is renewed ahead of time. With
    // the full 25 hours nothing was sent.
    App().clock.ShiftCalendar(2h);
    Relaunch();
    EXPECT_EQ(Requests("authenticate"), 0);
    EXPECT_EQ(Requests("refresh"), 1);

    // The new backend knows neither the session nor the account. The gateway must log in afresh,
    // and with the same made-up ID.
    OpenServer();
    Relaunch();
    EXPECT_TRUE(NakamaManager::IsConnected());
    EXPECT_EQ(NakamaManager::Instance()->DeviceId(), madeUpId);
}

TEST_F(Gateway, AnAccountWithoutASnapshotIsOlder) {
    Launch();
    PlayerIdentityData::SetPlayerTierLocalEncrypted(5);
    requests.clear();
    // An account without a data version ranks below the device, so the device sends its own
    // progress and takes nothing over.
    CompareWith("{}");
    EXPECT_EQ(Requests("update_user_metada_rpc"), 1);
    EXPECT_EQ(PlayerIdentityData::PlayerTierLocalEncrypted(), 5);

    CompareWith(Progress::ThisPlayerUserMetadata().ToJson());
    // Still the one request from before: with equal versions neither side is copied.
    EXPECT_EQ(Requests("update_user_metada_rpc"), 1);
}

TEST_F(Gateway, ANewerSnapshotReplacesProgressWithinTheRules) {
    Launch();
    Progress newer{40, App().version, 7, 25'000, 11, 99, 4, 2, 6, 3, 5, 8, 9, 0};
    CompareWith(newer.ToJson());
    // The life of 99 is above the limit and is cut to MAX_LIFE() + 1; the other values must arrive
    // unchanged.
    newer.life = core::Constants::MAX_LIFE() + 1;
    EXPECT_EQ(Progress::ThisPlayerUserMetadata().ToJson(), newer.ToJson());

    // Members that a newer snapshot leaves out keep their local value, so the gems stay at 11.
    // Money of 25'001 also leaves the league active.
    CompareWith(R"({"dataVersion": 41, "money": 25001})");
    EXPECT_TRUE(MyNakamaManager::IsLeaderBoardActive());
    EXPECT_EQ(Progress::ThisPlayerUserMetadata().gem, 11);
}

TEST_F(Gateway, ASnapshotThatMakesNoSenseChangesNothing) {
    Launch();
    const Progress before = Progress::ThisPlayerUserMetadata();
    // A snapshot is taken whole or not at all: in the third one tier_no is readable, but the text
    // in gem spoils it. The later ones hold numbers at or past the limits of their types.
    for (const char* snapshot : {"<html>", "[]", R"({"dataVersion": 9, "tier_no": 9, "gem": "many"})",
                                 R"({"dataVersion": 9, "money": 9223372036854775807})",
                                 R"({"dataVersion": 2147483647, "gem": 1})", R"({"dataVersion": 9, "life": 1e99})"}) {
        CompareWith(snapshot);
        EXPECT_EQ(Progress::ThisPlayerUserMetadata(), before) << snapshot;
    }
}

// The device may hold more than the wire carries. What it sends must still read back, and nothing may wrap, whether
// it is sent or taken from the account.
TEST_F(Gateway, WhatItSendsReadsBackAndNothingWraps) {
    Launch();
    auto& record = core::PlayerData::EncryptedDataContainerInstance();
    record.Money.SetAmount(2'000'000'000'000'000'000);
    // This is 2^32 + 100, which would wrap to 100 in 32 bits. It has to arrive as the upper limit
    // of 1'000'000'000 instead.
    record.Gem.SetAmount(4'294'967'396);
    const Progress sent = Progress::FromJson(Progress::ThisPlayerUserMetadata().ToJson(), {});
    EXPECT_EQ(sent.money, 1'000'000'000'000'000);
    EXPECT_EQ(sent.gem, 1'000'000'000);

    core::Booster& hints = core::PlayerData::OwnedBoosters().at(core::Booster::BoosterType::Hint);
    // From here to the incoming 1'000'000'000 is a step of 3'000'000'000, more than a 32-bit int
    // holds, so adding a plain difference could wrap to a negative count.
    hints.ownedCount = -2'000'000'000;
    CompareWith(R"({"dataVersion": 999, "hintBooster": 1000000000})");
    EXPECT_GE(hints.ownedCount, 0);
}

/// What a stopped game's save is left holding.
enum class Damage { Record, RecordContents, TornFile, EmptyFile, FileWithoutTables };

struct DamagedSave {
    const char* name;
    /// 0: a new account, which holds no copy.
    int accountVersion;
    // Has the game run once offline after the damage, so that it saves a new record before it can
    // reach the account.
    bool closedBeforeConnecting;
    // The amounts expected once the game is online again: 12'345, 77 and 5 from the account's
    // copy, or 50, 30 and 3 when there is no copy and a new save is made.
    std::int64_t money;
    int gems, lives;
    Damage damage = Damage::Record;
    /// What stands in place of the record: an SQL value, or for RecordContents the JSON that the stored text
    /// deciphers to.
    const char* record = "'torn'";
    /// The device's data version beside it.
    int deviceVersion = 1;
};

class UnreadableSave : public Gateway, public testing::WithParamInterface<DamagedSave> {
protected:
    static core::EncryptedDataContainer& Record() { return PlayerData::EncryptedDataContainerInstance(); }

    void DamageTheSave(const DamagedSave& save) {
        // The game is stopped first, so that it cannot save over the damage.
        Stop();
        const std::filesystem::path file = folder / "prefs.sqlite3";
        // The row is stored under the secured form of the key, so the plain name would not find
        // it.
        const core::PlayerPrefsExtensions::Key key(
            core::EncryptedSaveLoadManager::ENCRYPRED_DATA_PLAYER_PREFS_SAVE_KEY);
        switch (save.damage) {
            case Damage::Record:
            case Damage::RecordContents: {
                engine::SqliteDatabase database(file);
                if (save.damage == Damage::Record) {
                    // The value goes into the statement as SQL, so that a number, NULL or bytes
                    // keep their own type in the database. Binding it would turn them all into
                    // text.
                    database.Execute(fmt::format("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, {})", save.record),
                                     key.Secure());
                } else {
                    // Properly enciphered, so reading gets past the deciphering and fails, if at
                    // all, on the JSON inside.
                    database.Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", key.Secure(),
                                     core::SerializationHelper<int>::CompressAndEncryptData(save.record));
                }
                database.Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES('data_version', ?)",
                                 save.deviceVersion);
                break;
            }
            case Damage::TornFile: std::ofstream(file, std::ios::trunc) << "torn"; break;
            // Opening with trunc and closing again leaves a file of zero bytes.
            case Damage::EmptyFile: std::ofstream(file, std::ios::trunc); break;
            case Damage::FileWithoutTables:
                // This file is still a valid database, so opening it succeeds and the missing
                // table is what has to be noticed.
                engine::SqliteDatabase(file).ExecuteScript("DROP TABLE prefs; VACUUM");
                break;
        }
    }
};

// Whatever the two versions, the account's copy replaces a save that could not be read, once.
TEST_P(UnreadableSave, IsRestoredFromTheAccountOnce) {
    const DamagedSave& save = GetParam();
    Launch();
    if (save.accountVersion > 0) {
        const Progress copy{save.accountVersion, App().version, 1, 12'345, 77, 5, 1, 0, 1, 1, 1, 1, 3, 0};
        // Stored directly, so the account holds exactly this version whatever the game itself has
        // sent so far.
        Await(NakamaManager::Instance()->UpdateServerUserMetadata(copy));
    } else {
        // A fresh backend has no account for this device, and so no copy to restore from.
        OpenServer();
    }
    DamageTheSave(save);
    if (save.closedBeforeConnecting) {
        online = false;
        Relaunch();
        // Changes and saves the record made while offline. It is readable now, but the account's 5
        // lives must still replace these 2 at the next connection.
        Record().Life.SetAmount(2);
        RunFrames();
        online = true;
    }

    Relaunch();
    EXPECT_EQ(Record().Money.Amount(), save.money);
    EXPECT_EQ(Record().Gem.Amount(), save.gems);
    EXPECT_EQ(Record().Life.Amount(), save.lives);
    // With a copy in the account the first launch must send nothing, or the new save could
    // overwrite the copy it should be restored from.
    EXPECT_EQ(Requests("update_user_metada_rpc") > 0, save.accountVersion == 0) << "a new account gets the new save";

    // A restored save counts as readable again. The account's 12'345 must not come back over this
    // 500 at the next launch.
    Record().Money.SetAmount(500);
    RunFrames();
    Relaunch();
    EXPECT_EQ(Record().Money.Amount(), 500) << "the versions decide again";
}

// The numbers after the name are the account's version, the offline run and the expected amounts.
// The last case puts 9 on the device against 2 in the account, and the copy still wins because the
// record cannot be used.
INSTANTIATE_TEST_SUITE_P(
    Gateway, UnreadableSave,
    testing::Values(DamagedSave{"AccountAtTheFirstVersion", 1, false, 12'345, 77, 5},
                    DamagedSave{"AccountAtALaterVersion", 2, false, 12'345, 77, 5},
                    DamagedSave{"ClosedBeforeConnecting", 1, true, 12'345, 77, 5},
                    DamagedSave{"LaterAndClosedBeforeConnecting", 2, true, 12'345, 77, 5},
                    DamagedSave{"NewAccount", 0, false, 50, 30, 3},
                    DamagedSave{"WholeFileDamaged", 1, false, 12'345, 77, 5, Damage::TornFile},
                    DamagedSave{"EmptyFile", 1, false, 12'345, 77, 5, Damage::EmptyFile},
                    DamagedSave{"FileWithoutTables", 1, false, 12'345, 77, 5, Damage::FileWithoutTables},
                    DamagedSave{"RecordIsANumber", 1, false, 12'345, 77, 5, Damage::Record, "7"},
                    DamagedSave{"RecordIsEmptyText", 1, false, 12'345, 77, 5, Damage::Record, "''"},
                    DamagedSave{"RecordIsNull", 1, false, 12'345, 77, 5, Damage::Record, "NULL"},
                    DamagedSave{"RecordIsBytes", 1, false, 12'345, 77, 5, Damage::Record, "X'746F726E'"},
                    DamagedSave{"RecordIsANumberAtALaterVersion", 3, false, 12'345, 77, 5, Damage::Record, "7", 3},
                    DamagedSave{"RecordIsAnEmptyObject", 1, false, 12'345, 77, 5, Damage::RecordContents, "{}"},
                    DamagedSave{"RecordWithoutItsAmounts", 1, false, 12'345, 77, 5, Damage::RecordContents,
                                R"({"isVIP": true, "_currentStreakPoint": 4, "encryptedFlags": []})"},
                    DamagedSave{"RecordWithANegativeAmount", 2, false, 12'345, 77, 5, Damage::RecordContents,
                                R"({"Money": {"_amount": -1000, "Amount": -1000}, "Gem": {"_amount": 9},
                                    "Life": {"_amount": 4}})",
                                9}),
    [](const auto& save) { return save.param.name; });

TEST_F(Gateway, SyncsNothingWhileSuspended) {
    LaunchInLeague();
    requests.clear();
    NakamaManager::Instance()->SetSyncSuspended(true);
    // These three calls would each cause traffic: the save its snapshot, the comparison an account
    // read, and the score a league request.
    core::EncryptedSaveLoadManager::SavePlayerData();
    NakamaManager::CompareUserAccountMetadata();
    MyNakamaManager::SubmitCurrentLeagueScore();
    RunFor(1);
    EXPECT_THAT(requests, testing::IsEmpty());
    NakamaManager::Instance()->SetSyncSuspended(false);
    RunFor(1);
    // The save made in the meantime is not forgotten but sent once when the suspension ends.
    EXPECT_EQ(Requests("update_user_metada_rpc"), 1);
}

TEST_F(Gateway, RefreshesOneAtATimeAndNotTooOften) {
    LaunchInLeague();
    // Launch has just refreshed, so a refresh without force comes too soon. After the 30 seconds
    // below it is accepted.
    EXPECT_FALSE(Refresh(false));
    // The call already starts the refresh, before anything awaits it. The second one is therefore
    // turned away in spite of its force.
    auto first = MyNakamaManager::InitAndGetLeaderboardList("Test", true);
    EXPECT_FALSE(Refresh(true));
    EXPECT_TRUE(Await(std::move(first)));
    RunFor(30);
    EXPECT_TRUE(Refresh(false));
}

TEST_F(Gateway, AFinishedSeasonMustBeClaimedBeforeTheNext) {
    LaunchInLeague();
    // One week in seconds, enough for the season to end and leave a result with the player's own
    // row.
    App().clock.Skip(7 * 24 * 3600);
    RunFor(1);
    ASSERT_TRUE(MyNakamaManager::PreviousLeagueSO().OwnRow());
    NakamaManager& gateway = *NakamaManager::Instance();
    // Refused while the old result is unclaimed. Deleting the result moves the player to tier 2,
    // and after that the same call succeeds.
    EXPECT_FALSE(Await(gateway.SubmitLeagueScore({})));

    EXPECT_TRUE(Await(MyNakamaManager::DeletePlayedLeagueResult()));
    EXPECT_FALSE(MyNakamaManager::PreviousLeagueSO().OwnRow());
    EXPECT_EQ(Await(gateway.UpdateLocalTierData()).tier_no, 2);
    EXPECT_TRUE(Await(gateway.SubmitLeagueScore({})));
}

TEST_F(Gateway, ThePrizeOfAPromotionDoesNotJoinTheNextSeasonInTheOldTier) {
    PlayerIdentityData::SetPlayerTierLocalEncrypted(7);
    PlayerIdentityData::SetPlayerPreviousTierLocal(7);
    LaunchInLeague();
    App().clock.Skip(7 * 24 * 3600);
    RunFor(1);
    ASSERT_TRUE(MyNakamaManager::PreviousLeagueSO().OwnRow());

    // Drops the requests of the launch, so JoinedTiers sees just the joins that follow the claim.
    requests.clear();
    // Holding the account reads stretches the claim over two seconds of frames, in which the game
    // could send a score while the local tier is still 7.
    holdAccountReads = true;
    StartTask(App().lifetime, Claim({.tier = 7, .rank = 1}));
    RunFor(2);
    ReleaseAccountRequests();
    RunFor(2);
    EXPECT_TRUE(claimed);
    EXPECT_EQ(PlayerIdentityData::PlayerTierLocalEncrypted(), 8);
    // Exactly one join, in tier 7 + 1 = 8. A join during the wait would show up as a 7 before it.
    EXPECT_THAT(JoinedTiers(), testing::ElementsAre(8));
}

// The league shows the account's name, so a score sent just after a new name waits for the account to have it.
TEST_F(Gateway, ANewNameReachesTheLeagueWithTheNextScore) {
    LaunchInLeague();
    // Only the writes are held: the rename stays on its way while the score is asked for, so a
    // score that did not wait would carry the old name into the standings.
    holdAccountWrites = true;
    PlayerIdentityData::SetPlayerNameLocal("Grace");
    MyNakamaManager::UpdateUserAccountNameAndAvatarAsync();
    MyNakamaManager::SubmitCurrentLeagueScore();
    RunFor(2);
    ReleaseAccountRequests();
    RunFor(2);
    ASSERT_TRUE(Refresh(true));
    EXPECT_EQ(MyNakamaManager::CurrentLeagueSO().OwnRow()->DisplayName, "Grace");
}

TEST_F(Gateway, WaitsOutASeasonThatIsClosed) {
    settings.league = {.length = 10h, .closedFor = 10h};
    OpenServer();
    LaunchInLeague();
    // A closed season is announced as well, but its standings are not read. The remaining time in
    // the status tells how far to skip.
    ASSERT_TRUE(status);
    EXPECT_EQ(Requests("/v2/tournament"), 0);
    requests.clear();
    App().clock.Skip(status->remainingTimeForNextTournament);
    RunFor(2);
    // The join comes from the coordinator itself; the test does nothing but let the time pass.
    EXPECT_EQ(Requests("run_league_join_logic_rpc"), 1);
}

TEST_F(Gateway, GivesUpOnStandingsThatLackThePlayer) {
    // Scores and ranks travel as text, and so does the metadata around the nickname.
    const json rival{{"score", "5"}, {"rank", "1"}, {"metadata", R"({"nickname": "Ada"})"}};
    replaced = {{"/v2/tournament", Reply({{"records", {rival, rival}}})}};
    LaunchInLeague();
    EXPECT_EQ(Requests("/v2/tournament"), 1);
    EXPECT_EQ(MyNakamaManager::CurrentLeagueSO().PlayerDataPool().size(), 2);
    RunFor(20);
    // One read at launch and two more tries, then it stops. The two rivals stay in the pool, but
    // no status is announced, because without an own row the season cannot be described.
    EXPECT_EQ(Requests("/v2/tournament"), 3);
    EXPECT_FALSE(MyNakamaManager::RequestingFromServer());
    EXPECT_FALSE(status);
}

// Whether the player's own row is among them or not, unreadable records are no sign that the player left the group.
TEST_F(Gateway, AnUnreadableRecordCostsItsOwnRowAndNeverThePlayersGroup) {
    LaunchInLeague();
    const std::string name = NakamaManager::Instance()->NakamaUserName();
    const json rival{{"score", "5"}, {"rank", "1"}, {"metadata", R"({"nickname": "Ada"})"}};
    const json own{{"username", name}, {"score", "4"}, {"rank", "2"}};
    // A word, a number too long for 64 bits, one just past the largest 32-bit int, and a record
    // that is no object at all.
    const json unreadable[] = {{{"score", "lots"}}, {{"rank", "99999999999999999999"}}, {{"score", "2147483648"}}, 7};
    const PlayerPoolSO& standings = MyNakamaManager::CurrentLeagueSO();
    for (const json& bad : unreadable) {
        replaced = {{"/v2/tournament", Reply({{"records", {rival, bad, own}}})}};
        ASSERT_TRUE(Refresh(true)) << bad;
        EXPECT_EQ(standings.PlayerDataPool().size(), 2) << bad;
        EXPECT_EQ(standings.OwnRow()->Rank, 2) << bad;

        // The bad member is laid over the own row, which keeps its user name. The 7 has no members
        // to lay over, so there it takes the place of the whole row.
        json ownUnreadable = own;
        if (bad.is_object()) ownUnreadable.update(bad);
        replaced = {{"/v2/tournament", Reply({{"records", {rival, bad.is_object() ? ownUnreadable : bad}}})}};
        requests.clear();
        EXPECT_TRUE(Refresh(true)) << bad;
        RunFor(10);
        // Deleting the stored group would take the player out of it, and unreadable data is no
        // reason for that. Unlike standings that merely lack the player, these are not asked for
        // again either, and the status stays.
        EXPECT_EQ(Requests("/v2/storage/delete"), 0) << bad;
        EXPECT_EQ(Requests("/v2/tournament"), 1) << bad;
        EXPECT_EQ(standings.PlayerDataPool().size(), 1) << bad;
        EXPECT_TRUE(status) << bad;
    }
    EXPECT_TRUE(Logged("\"score\" is not a whole number; the row is left out"));
}

TEST_F(Gateway, FindsItsRowInRepliesThatLeaveOutMembersOrHoldEndlessNames) {
    LaunchInLeague();
    NakamaManager& gateway = *NakamaManager::Instance();
    const std::string name = gateway.NakamaUserName();
    replaced = {{"/v2/account", Reply({{"user", json::object()}})}};
    Await(gateway.FetchAccount());
    // An account reply without a user name must not blank the known one, since the own row is
    // found by that name.
    EXPECT_EQ(gateway.NakamaUserName(), name);

    const json talker{{"metadata", json{{"nickname", std::string(5000, 'W')}}.dump()}};
    // This row has no score and follows a nickname of 5000 letters and an empty record; neither
    // may keep the search from reaching it.
    const json own{{"username", name}, {"rank", "3"}};
    replaced = {{"/v2/tournament", Reply({{"records", {talker, json::object(), own}}})}};
    ASSERT_TRUE(Refresh(true));
    EXPECT_EQ(MyNakamaManager::CurrentLeagueSO().OwnRow()->Rank, 3);
}

TEST_F(Gateway, OffersTheNextResultOfAGroupThatKeepsItsId) {
    LaunchInLeague();
    int offers = 0;
    MyNakamaManager::PreviousLeagueFoundEvent().Subscribe(App().lifetime,
                                                          [&](const auto& result) { offers += result.has_value(); });
    for (int season = 1; season <= 2; ++season) {
        const json result{{"value", R"({"rank": 1, "tournamentId": "weekly"})"}};
        replaced = {{"/v2/storage", Reply({{"objects", json::array({result})}})}};
        Refresh(true);
        EXPECT_EQ(offers, season);
        EXPECT_TRUE(Await(MyNakamaManager::DeletePlayedLeagueResult()));
        Refresh(true);
        EXPECT_EQ(offers, season) << "a read that lags behind the claim offers nothing";
        // The next read finds no result. After that the same ID is offered again in the second
        // round, although it was claimed in the first.
        replaced.clear();
        EXPECT_TRUE(Refresh(true));
    }
}

TEST_F(Gateway, ChangesAndReadsTheWallet) {
    Launch();
    NakamaManager& gateway = *NakamaManager::Instance();
    EXPECT_TRUE(Await(gateway.UpdateWalletAsync({{{"coins", 5}}})));
    // 5 - 6 would take the wallet below zero, so the change is refused and 5 coins remain.
    EXPECT_FALSE(Await(gateway.UpdateWalletAsync({{{"coins", -6}}})));
    App().clock.ShiftCalendar(3h);
    ASSERT_TRUE(Await(gateway.RefreshLocalUserInformationAsync()));
    EXPECT_EQ(gateway.UserProducts().at("coins").at("Value"), 5);

    replaced = {{"update_wallet", {.status = 500}}};
    requests.clear();
    EXPECT_FALSE(Await(gateway.UpdateWalletAsync({{{"coins", 1}}})));
    // A failed change is not sent again: had the first one reached the server before the error, a
    // second would pay the coins twice.
    EXPECT_EQ(Requests("update_wallet"), 1);
}

}  // namespace
}  // namespace quorvex::online
