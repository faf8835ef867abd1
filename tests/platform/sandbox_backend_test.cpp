/*
 * Drives the sandbox backend in process, by handing it HTTP requests and reading the status and
 * JSON that come back. The fixture owns the data folder, the settings and the clock; a test logs
 * players in, calls functions for them, moves the clock forward and then reads what the backend
 * made of it. Replies often carry JSON as text inside JSON, which the helpers unwrap. The last
 * test opens the embedded backend on a damaged file and on an impossible path.
 */
#include "platform/sandbox/backend/sandbox_backend.h"

#include <gmock/gmock.h>

#include "platform/backend/jwt.h"
#include "platform/backend/session.h"
#include "platform/base64.h"
#include "platform/sandbox/backend/embedded_backend.h"
#include "support/temp_dir.h"

namespace quorvex::platform {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;

constexpr const char* kLogin = "/v2/account/authenticate/device?create=true";
constexpr const char* kResultKey = "played_league_result_info";

class SandboxBackendTest : public testing::Test {
protected:
    SandboxBackendTest() { Restart(); }

    // Opens a new backend on the same folder, so stored accounts carry over. The clock reads the
    // fixture's time at each call, so moving it needs no restart, whereas a test that changes the
    // settings restarts to put them in force.
    void Restart() {
        backend.emplace(dir.Path(), settings, [this] { return now; });
    }

    // Basic credentials are a name and a password joined by a colon; here the server key is the
    // name and the password stays empty, so "key" is encoded as "key:".
    static std::string Basic(const std::string& key) { return "Basic " + EncodeBase64(key + ':'); }

    // A call without a body sends the text "null", which is what an empty JSON value dumps to.
    HttpResponse Send(const Session& player, const char* method, const std::string& path, const json& body = {}) {
        return backend->Handle({method, path, "Bearer " + player.authToken, body.dump()});
    }

    // A wrong status is recorded as a failure but does not stop the test, and the body is parsed
    // all the same.
    static json Body(const HttpResponse& response) {
        EXPECT_EQ(response.status, 200) << response.body;
        return json::parse(response.body);
    }

    static json Inner(const json& text) { return json::parse(text.get<std::string>()); }

    // Creates the account on first use and returns to it afterwards, so one device name stands for
    // one player throughout a test.
    Session Login(const std::string& device) {
        const json reply = Body(backend->Handle({"POST", kLogin, Basic("key"), json{{"id", device}}.dump()}));
        return Session::Restore(reply["token"], reply["refresh_token"]);
    }

    // The payload is turned into text here and dumped once more by Send, so the body is a JSON
    // string that itself holds JSON. Tests that expect a refusal use this directly, since Call
    // insists on status 200.
    HttpResponse TryCall(const Session& player, const std::string& function, const json& payload = {}) {
        return Send(player, "POST", "/v2/rpc/" + function, payload.dump());
    }

    json Call(const Session& player, const std::string& function, const json& payload = {}) {
        return Inner(Body(TryCall(player, function, payload))["payload"]);
    }

    static json Entry(int tier, int64_t score) {
        return {{"tier_no", tier}, {"leagueScore", score}, {"metadata", {{"nickname", "Ada"}}}};
    }

    Session Join(const std::string& device, int tier, int64_t score) {
        Session player = Login(device);
        Call(player, "run_league_join_logic_rpc", Entry(tier, score));
        return player;
    }

    std::string GroupOf(const Session& player) { return Call(player, "get_active_league_info_rpc")["tournamentId"]; }

    // Keeps the order of the records. The member has to be a JSON string, as score and rank are in
    // these replies; a number would throw on conversion.
    std::vector<std::string> Column(const Session& player, const std::string& path, const char* member) {
        std::vector<std::string> column;
        const json reply = Body(Send(player, "GET", path));
        for (const json& record : reply["records"]) column.push_back(record[member]);
        return column;
    }

    // In a read, an empty owner names the object that the system keeps, such as a group's results.
    // In a delete it reaches the caller's own object.
    static json Id(const std::string& key, const std::string& owner, const char* collection = "tiered_league") {
        return {{"object_ids", {{{"collection", collection}, {"key", key}, {"user_id", owner}}}}};
    }

    // Gives null when nothing is found, so a test can tell a missing object from an empty one.
    json Read(const Session& player, const json& id) {
        const json found = Body(Send(player, "POST", "/v2/storage", id))["objects"];
        return found.empty() ? json() : Inner(found[0]["value"]);
    }

    void Delete(const Session& player, const std::string& key) {
        Body(Send(player, "PUT", "/v2/storage/delete", Id(key, "")));
    }

    json Snapshot(const Session& player) { return Inner(Body(Send(player, "GET", "/v2/account"))["user"]["metadata"]); }

    test::TempDir dir;
    // The league's week began at midnight, nine hours earlier.
    sys_seconds now = sys_days(March / 2 / 2026) + 9h;  // A Monday.
    // Twenty days outlast the two weeks that the season test skips, so sessions opened before the
    // jump still work after it.
    BackendSettings settings{.serverKey = "key", .seed = 7, .tokenLifetime = days(20)};
    std::optional<SandboxBackend> backend;
};

TEST_F(SandboxBackendTest, AccountsAndTokensOutliveARestartAndFollowTheSeed) {
    const Session ada = Login("ada");
    // The quote and the SQL inside the name must come back as plain text. The next request sends
    // the avatar alone, and must leave the name and the location as they are.
    Body(Send(ada, "PUT", "/v2/account", {{"display_name", "Ada'); DROP TABLE accounts;--"}, {"location", "TR"}}));
    Body(Send(ada, "PUT", "/v2/account", {{"avatarUrl", "1_2_3"}}));
    Restart();

    const json user = Body(Send(ada, "GET", "/v2/account"))["user"];
    EXPECT_EQ(user["display_name"], "Ada'); DROP TABLE accounts;--");
    EXPECT_EQ(user["avatar_url"], "1_2_3");
    EXPECT_EQ(user["location"], "TR");
    EXPECT_EQ(user["create_time"], "2026-03-02T09:00:00Z");
    EXPECT_EQ(Login("ada").userId, ada.userId);
    EXPECT_NE(Login("bob").username, ada.username);

    // A fresh folder with the same seed gives the same user ID for "ada", yet the token issued
    // from the first folder is refused.
    const test::TempDir otherDir;
    backend.emplace(otherDir.Path(), settings, [this] { return now; });
    EXPECT_EQ(Login("ada").userId, ada.userId);
    EXPECT_EQ(Send(ada, "GET", "/v2/account").status, 401) << "the seed must not decide the signing key";
}

TEST_F(SandboxBackendTest, RefusesWhatItShould) {
    const Session ada = Login("ada");
    const Session bob = Login("bob");
    const std::string bearer = "Bearer " + ada.authToken;
    // Names a real player and a valid expiry, so the signature made with another secret is the one
    // thing wrong with it.
    const std::string forged = SignJwt({bob.userId, bob.username, bob.expiresAt}, "guess");
    // Keeps the header, the claims and the last dot, which leaves a token whose signature is
    // empty.
    const std::string unsignedToken = forged.substr(0, forged.rfind('.') + 1);
    const auto payload = [](const json& value) { return json(value.dump()).dump(); };

    // The rows run in order against one backend. Both league joins are refused, one for tier 14
    // and one for a nickname that is a number, so Ada is still outside a league when her score is
    // answered with 409. The two tokens of a session are not interchangeable: the refresh token
    // opens no account, and the access token refreshes nothing.
    const std::vector<std::pair<int, HttpRequest>> cases{
        {401, {"POST", kLogin, Basic("wrong"), R"({"id": "ada"})"}},
        {401, {"POST", kLogin, "", R"({"id": "ada"})"}},
        {404, {"POST", "/v2/account/authenticate/device?create=false", Basic("key"), R"({"id": "eve"})"}},
        {400, {"POST", kLogin, Basic("key"), R"({"id": 5})"}},
        {400, {"POST", kLogin, Basic("key"), "{}"}},
        {400, {"POST", kLogin, Basic("key"), std::string(60'000, '[')}},
        {401, {"POST", "/v2/account/session/refresh", Basic("key"), json{{"token", ada.authToken}}.dump()}},
        {401, {"POST", "/v2/account/session/refresh", Basic("wrong"), json{{"token", ada.refreshToken}}.dump()}},
        {401, {"GET", "/v2/account", "Bearer " + forged}},
        {401, {"GET", "/v2/account", "Bearer " + unsignedToken}},
        {401, {"GET", "/v2/account", "Bearer " + ada.refreshToken}},
        {403, {"POST", "/v2/storage", bearer, Id(kResultKey, bob.userId).dump()}},
        {403, {"PUT", "/v2/storage/delete", bearer, Id(kResultKey, bob.userId).dump()}},
        {409, {"PUT", "/v2/account", bearer, json{{"username", bob.username}}.dump()}},
        {413, {"PUT", "/v2/account", bearer, std::string(SandboxBackend::kMaxBodyBytes + 1, ' ')}},
        {400, {"POST", "/v2/rpc/update_user_metada_rpc", bearer, "{}"}},
        {400, {"POST", "/v2/rpc/update_user_metada_rpc", bearer, payload(json::array())}},
        {400, {"POST", "/v2/rpc/run_league_join_logic_rpc", bearer, payload(Entry(14, 0))}},
        {400, {"POST", "/v2/rpc/run_league_join_logic_rpc", bearer, payload({{"metadata", {{"nickname", 1}}}})}},
        {409, {"POST", "/v2/rpc/submit_league_score_rpc", bearer, payload(Entry(1, 0))}},
        {404, {"POST", "/v2/rpc/no_such_function", bearer}},
        {404, {"GET", "/v2/tournament/no_such_group", bearer}},
        {400, {"GET", "/v2/leaderboard/global_lifetime_leaderboard?limit=-1", bearer}},
    };
    for (const auto& [status, request] : cases) {
        const HttpResponse response = backend->Handle(request);
        EXPECT_EQ(response.status, status) << request.url << ' ' << request.body.substr(0, 80);
        EXPECT_TRUE(json::parse(response.body).contains("message"));
    }

    // The expiry is exclusive: one second before it the token still works, and at that very second
    // it is refused.
    now = ada.expiresAt - 1s;
    EXPECT_EQ(Send(ada, "GET", "/v2/account").status, 200);
    now = ada.expiresAt;
    EXPECT_EQ(Send(ada, "GET", "/v2/account").status, 401);
}

TEST_F(SandboxBackendTest, RanksTheLatestScoresWithinATier) {
    const Session ada = Login("ada");
    // Ada has not joined yet. The league exists, but her duration stays 0 until she does.
    const json before = Call(ada, "get_league_status_rpc");
    EXPECT_EQ(before["exist"], true);
    EXPECT_EQ(before["duration"], 0);
    // Seven days less nine hours leaves 572,400 seconds.
    EXPECT_EQ(before["remainingTimeForTournamentEnd"], seconds(days(7) - 9h).count());

    Join("ada", 1, 900);
    const Session bob = Join("bob", 1, 500);
    // Too large for a signed 32-bit number, so the board lists it as 2147483647.
    const Session cem = Join("cem", 1, 5'000'000'000);
    EXPECT_NE(GroupOf(Join("other tier", 2, 700)), GroupOf(ada));

    // Ada falls from 900 to 500, because a league counts the latest score and not the best. That
    // ties her with Bob, who stands above her for having had 500 first.
    const json after = Call(ada, "submit_league_score_rpc", Entry(1, 500));
    // Sending the same score again, after Ada's, must not cost Bob his earlier place.
    Call(bob, "submit_league_score_rpc", Entry(1, 500));
    EXPECT_EQ(after["rank"], 3) << "Bob reached the score first";
    EXPECT_GT(after["duration"], 0);
    const std::string group = "/v2/tournament/" + GroupOf(ada) + "?limit=50";
    EXPECT_THAT(Column(ada, group, "owner_id"), ElementsAre(cem.userId, bob.userId, ada.userId));
    EXPECT_THAT(Column(ada, group, "score"), ElementsAre("2147483647", "500", "500"));
}

// A game knows its own row by these names, so whatever a payload claims, a score is filed under the caller's.
TEST_F(SandboxBackendTest, FilesEveryScoreUnderTheCallersOwnNames) {
    const Session ada = Login("ada");
    const Session eve = Login("eve");
    Body(Send(eve, "PUT", "/v2/account", {{"display_name", "Eve"}}));
    // All three names are Ada's while Eve is the one who sends them.
    const json posing{{"userName", ada.username}, {"nickname", "Ada"}, {"displayName", "Ada"}};
    const auto group = [&](const char* info) {
        return "/v2/tournament/" + Call(eve, info)["tournamentId"].get<std::string>();
    };
    // The boards are functions because the group's ID can be asked for only after the row's call
    // has put Eve into a group.
    const auto league = [&] { return group("get_active_league_info_rpc"); };
    const auto tournament = [&] { return group("get_tournament_player_info"); };
    const auto leaderboard = [] { return fmt::format("/v2/leaderboard/{}", kLifetimeLeaderboardId); };

    // Each join stands before the score that depends on it.
    const std::vector<std::tuple<const char*, json, std::function<std::string()>>> cases{
        {"run_league_join_logic_rpc", {{"tier_no", 1}, {"leagueScore", 999'999}, {"metadata", posing}}, league},
        {"submit_league_score_rpc", {{"tier_no", 1}, {"leagueScore", 5}, {"metadata", posing}}, league},
        {"run_tournament_join_logic", {{"tournamentScore", 0}, {"metadata", posing}}, tournament},
        {"post_tournament_score", {{"tournamentScore", 80}, {"metadata", posing}}, tournament},
        {"submit_score_rpc", {{"totalMoney", 9}, {"leaderboardRecordMetadata", posing}}, leaderboard},
    };
    const std::map<std::string, std::string> own{
        {"userName", eve.username}, {"nickname", "Eve"}, {"displayName", "Eve"}};
    for (const auto& [function, payload, board] : cases) {
        Call(eve, function, payload);
        // Eve is the only player with a score, so the first record is hers.
        const json face = json::parse(Column(eve, board(), "metadata").at(0));
        int names = 0;
        // A board may show just some of the names. Those it shows must be Eve's, and the count
        // makes sure that at least one was compared.
        for (const auto& [member, value] : own) {
            if (!face.contains(member)) continue;
            ++names;
            EXPECT_EQ(face[member], value) << function << ' ' << member;
        }
        EXPECT_GT(names, 0) << function;
    }
}

TEST_F(SandboxBackendTest, AFullGroupOpensAnotherButTakesItsOwnPlayersBack) {
    std::vector<Session> players;
    // A group holds 50 players: index 49 takes the last place in the first group, and index 50
    // opens the second.
    for (int i = 0; i < 51; ++i) players.push_back(Join(std::to_string(i), 1, i));
    const std::string first = GroupOf(players[0]);
    EXPECT_EQ(GroupOf(players[49]), first);
    EXPECT_NE(GroupOf(players[50]), first);

    // Without this record the player counts as not joined, and her duration drops to 0. Joining
    // again must lead back to the first group although it is full, since her place there is still
    // hers.
    Delete(players[0], "active_league_info");
    EXPECT_EQ(Call(players[0], "get_league_status_rpc")["duration"], 0);
    EXPECT_EQ(GroupOf(Join("0", 1, 0)), first);
}

TEST_F(SandboxBackendTest, TheEndOfASeasonMovesTheTiers) {
    std::map<std::pair<int, int>, Session> players;
    for (const int tier : {12, 13}) {
        for (int rank = 1; rank <= 40; ++rank) {
            // Scores run from 99 down to 60, so the number in the loop is also the player's final
            // rank.
            const auto& player = players[{tier, rank}] = Join(fmt::format("{}-{}", tier, rank), tier, 100 - rank);
            Call(player, "update_user_metada_rpc", {{"dataVersion", 5}, {"tier_no", tier}});
        }
    }
    // Passes the end of the season played and a whole season after it, yet the tiers below move by
    // one step at most.
    now += weeks(2);

    // Each row holds the old tier, the rank and the new tier. In tier 12 rank 10 still rises and
    // rank 11 stays. In tier 13 the winner has nowhere to rise to, rank 39 stays and rank 40 drops
    // to 12.
    const std::vector<std::array<int, 3>> cases{{12, 1, 13}, {12, 10, 13}, {12, 11, 12}, {12, 40, 12},
                                                {13, 1, 13}, {13, 39, 13}, {13, 40, 12}};
    for (const auto& [tier, rank, newTier] : cases) {
        const Session& player = players[{tier, rank}];
        EXPECT_EQ(Read(player, Id(kResultKey, player.userId))["rank"], rank);
        EXPECT_EQ(Snapshot(player), (json{{"dataVersion", 5}, {"tier_no", newTier}})) << tier << ", rank " << rank;
    }
}

TEST_F(SandboxBackendTest, AResultAndItsPromotionWaitUntilTheyAreClaimed) {
    const Session ada = Join("ada", 1, 900);
    const std::string group = GroupOf(ada);
    // The season ends at midnight, and one second before that there is no result to read.
    now = sys_days(March / 9 / 2026) - 1s;
    EXPECT_EQ(Read(ada, Id(kResultKey, ada.userId)), nullptr);

    now += 1s;
    EXPECT_EQ(Read(ada, Id(kResultKey, ada.userId)), (json{{"rank", 1}, {"score", 900}, {"tournamentId", group}}));
    // Ada never uploaded any data, hence version 0; first place has moved her from tier 1 to tier
    // 2.
    EXPECT_EQ(Snapshot(ada), (json{{"dataVersion", 0}, {"tier_no", 2}}));
    // An unclaimed result blocks the next season.
    EXPECT_EQ(TryCall(ada, "run_league_join_logic_rpc", Entry(1, 0)).status, 409);
    // A game that has not seen the promotion uploads its old tier. The new version 9 is kept, but
    // tier 2 must not be overwritten by the 1.
    Call(ada, "update_user_metada_rpc", {{"dataVersion", 9}, {"tier_no", 1}});
    EXPECT_EQ(Snapshot(ada), (json{{"dataVersion", 9}, {"tier_no", 2}}));

    Delete(ada, group);
    const json results = Read(ada, Id(group, ""))["result"];
    ASSERT_EQ(results.size(), 1) << "nobody is invented, and the system's object is not the player's to delete";
    EXPECT_EQ(results[0]["metadata"]["nickname"], "Ada");

    // Deleting the result is how a player claims it, and it clears the way for joining a new
    // group.
    Delete(ada, kResultKey);
    EXPECT_NE(GroupOf(Join("ada", 2, 900)), group);
}

TEST_F(SandboxBackendTest, LateComersWaitForTheNextSeason) {
    // Each season lasts an hour and takes nobody in during its last ten minutes.
    settings.league = settings.tournament = {.length = 1h, .closedFor = 10min};
    Restart();
    const Session ada = Login("ada");
    // At 9:50 the doors have just closed, and 600 seconds remain until the next season at 10:00.
    now += 50min;

    // The call itself succeeds; rank 0 is what says that Ada was not let in.
    const json status = Call(ada, "run_league_join_logic_rpc", Entry(1, 0));
    EXPECT_EQ(status["rank"], 0);
    EXPECT_EQ(status["remainingTimeForNextTournament"], 600);
    EXPECT_EQ(Call(ada, "get_tournament_status")["exist"], false);
    now += 10min;
    EXPECT_EQ(Call(ada, "run_league_join_logic_rpc", Entry(1, 0))["rank"], 1);
}

TEST_F(SandboxBackendTest, TheTournamentKeepsTheBestScore) {
    const Session ada = Login("ada");
    Call(ada, "run_tournament_join_logic", {{"tournamentScore", 0}});
    Call(ada, "post_tournament_score", {{"tournamentScore", 80}});
    // The lower score leaves the 80 standing, but the names and avatar sent with it still replace
    // the earlier ones.
    Call(ada, "post_tournament_score", {{"tournamentScore", 30}, {"metadata", {{"avatarID", 4}, {"nickname", "A"}}}});
    const std::string group = Call(ada, "get_tournament_player_info")["tournamentId"];
    EXPECT_THAT(Column(ada, "/v2/tournament/" + group, "metadata"), ElementsAre(R"({"avatarID":4,"nickname":"A"})"));

    // A day later the tournament is over, so its result and the list of its players can be read.
    now += days(1);
    EXPECT_EQ(Read(ada, Id("played_tournament_result_info", ada.userId, "tournament"))["score"], 80);
    EXPECT_EQ(Read(ada, Id(group, "", "tournament"))["result"].size(), 1);
    EXPECT_EQ(Snapshot(ada), json::object()) << "a tournament moves no tier";
}

TEST_F(SandboxBackendTest, ListsTheLeaderboardAroundAPlayer) {
    std::vector<Session> players;
    for (int rank = 1; rank <= 7; ++rank) {
        players.push_back(Login(std::to_string(rank)));
        Call(players.back(), "submit_score_rpc", {{"totalMoney", 100 - rank}});
    }
    // The first player's 99 must survive this 0, or every rank below would shift.
    Call(players[0], "submit_score_rpc", {{"totalMoney", 0}});

    // The window of three is centred on the player and slides inward at the ends: rank 4 sees 3 to
    // 5, while rank 7 sees 5 to 7. A player without a score gets the top of the list.
    const auto around = [&](const Session& player) {
        const auto path = fmt::format("/v2/leaderboard/{}/owner/{}?limit=3", kLifetimeLeaderboardId, player.userId);
        return Column(player, path, "rank");
    };
    EXPECT_THAT(around(players[0]), ElementsAre("1", "2", "3"));
    EXPECT_THAT(around(players[3]), ElementsAre("3", "4", "5"));
    EXPECT_THAT(around(players[6]), ElementsAre("5", "6", "7"));
    EXPECT_THAT(around(Login("no score")), ElementsAre("1", "2", "3"));
}

TEST_F(SandboxBackendTest, AWalletChangesAsAWholeOrNotAtAll) {
    const Session ada = Login("ada");
    const json purchase{{"changeSet", {{"gem", 250}, {"ad_remove", 1}, {"pass", 1'800'000'000}}},
                        {"metadata", {{"pass", "2"}}}};
    // Applied twice, the purchase adds up to 500 gems, but the ad removal stays at 1 and the pass
    // keeps its value instead of doubling it.
    EXPECT_EQ(Call(ada, "update_wallet", purchase), true);
    EXPECT_EQ(Call(ada, "update_wallet", purchase), true);
    // The life point cannot be taken, so the gem in the same change is not given either, and the
    // count below is still 500.
    EXPECT_EQ(Call(ada, "update_wallet", {{"changeSet", {{"gem", 1}, {"life_point", -1}}}}), false);

    const json products = Call(ada, "get_products");
    EXPECT_EQ(products["gem"]["Value"], 500);
    EXPECT_EQ(products["ad_remove"]["Value"], 1);
    // The type was sent as the text "2" in the metadata and comes back as a number.
    EXPECT_EQ(products["pass"], (json{{"Id", "pass"}, {"ProductType", 2}, {"Value", 1'800'000'000}}));
    EXPECT_EQ(Call(Login("bob"), "get_products")["gem"]["Value"], 0);
}

TEST(EmbeddedBackendTest, NeverKeepsTheGameFromStarting) {
    const test::TempDir dir;
    const std::string rubbish(4096, 'x');
    dir.Write("backend.sqlite3", rubbish);
    const auto calendar = [] { return sys_seconds(sys_days(March / 2 / 2026)); };
    const HttpRequest login{"POST", kLogin, "", R"({"id": "ada"})"};

    // The unreadable file is moved aside with its bytes intact, and a new database answers the
    // login.
    EXPECT_EQ(OpenEmbeddedBackend(dir.Path(), {}, calendar)(login).status, 200);
    EXPECT_EQ(dir.Read("backend.sqlite3.damaged"), rubbish);
    // The path leads through a regular file, so no folder can be made there. Opening still returns
    // a working handler, which reports no answer instead of throwing.
    EXPECT_EQ(OpenEmbeddedBackend(dir / "backend.sqlite3/folder", {}, calendar)(login).status, http_status::kNoAnswer);
}

}  // namespace
}  // namespace quorvex::platform
