/*
 * Runs the backend client's calls to their end, frame by frame, and checks results, retries,
 * session renewal and the handling of bad replies. The replies come from a real server over HTTP,
 * from an embedded backend, or from a script that the fixture plays back in process. The scripted
 * server notes the address and time of each request in the fixture, where the tests read them
 * afterwards. Sessions are shared pointers that the client renews in place, so a test sees the new
 * tokens through the pointer it already holds.
 */
#include "platform/backend/backend_client.h"

#include "backend/backend_server.h"
#include "platform/backend/curl_transport.h"
#include "platform/backend/jwt.h"
#include "platform/sandbox/backend/embedded_backend.h"
#include "support/app_test.h"

namespace quorvex::platform {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class BackendClientTest : public test::AppTest {
protected:
    // Steps the task once per frame until it ends. After 3600 frames it throws, so a lost reply
    // fails the test instead of hanging it.
    template <typename T>
    T Finish(engine::Task<T> task) {
        EXPECT_FALSE(task.Done()) << "a reply came within the frame of its call";
        for (int frames = 0; !task.Step(); ++frames) {
            if (frames == 3600) throw std::runtime_error("The call never ended");
            RunFrames();
        }
        return task.Result();
    }

    // The callback reads the flag when it is called, so changing online also affects transports
    // that already exist. It holds a pointer to the fixture and must not outlive it.
    HttpTransport::Reachability Reachability() {
        return [this] { return online; };
    }

    /// A client whose server gives these replies in turn, and the last one from then on.
    BackendClient Scripted(std::vector<HttpResponse> script) {
        // Request counts start afresh with each scripted client, but sentAt is not cleared and
        // keeps growing through a test.
        requests.clear();
        // The script is captured by value because the server function lives on in the transport
        // after this method returns.
        const auto server = [this, script](const HttpRequest& request) {
            requests.push_back(request.url);
            sentAt.push_back(app->clock.RealTime());
            // The request was added above, so the size is at least 1. With a script of three
            // replies, the fifth request gets index min(5, 3) - 1 = 2, the last one. An empty
            // script would make the index wrap around, so at least one reply is required.
            return script[std::min(requests.size(), script.size()) - 1];
        };
        return BackendClient({.transport = std::make_shared<InProcessTransport>(Reachability(), server)});
    }

    BackendClient Answering(std::string body) { return Scripted({{200, std::move(body)}}); }

    bool online = true;
    std::vector<std::string> requests;
    std::vector<double> sentAt;
    // A properly signed token for user ada with username name, expiring 100 seconds after the
    // epoch. The login test below expects these values to be read back out of it.
    const std::string token = SignJwt({"ada", "name", std::chrono::sys_seconds(100s)}, "key");
    SharedSession session = std::make_shared<Session>(Session::Restore(token, "refresh"));
};

TEST_F(BackendClientTest, TwoPlayersMeetOverRealHttp) {
    const test::TempDir serverDir;
    // The server's calendar stands still, so the results do not depend on the day the test runs.
    const backend::BackendServer server({.dataDir = serverDir.Path(), .settings = {.serverKey = "key"}, .calendar = [] {
                                             return std::chrono::sys_seconds(10000h);
                                         }});
    const auto transport = std::make_shared<CurlTransport>(Reachability());
    // This address ends in a slash and the stranger's does not, and the client has to build
    // working paths from both.
    const BackendClient client({.transport = transport, .url = server.Url() + "/", .serverKey = "key"});
    const BackendClient stranger({.transport = transport, .url = server.Url(), .serverKey = "guess"});

    EXPECT_EQ(Finish(stranger.AuthenticateDevice("ada", true)).Error().status, 401);
    // This must come before the login with true, which creates the account and would make the
    // device known.
    EXPECT_EQ(Finish(client.AuthenticateDevice("ada", false)).Error().status, 404);
    const SharedSession ada = *Finish(client.AuthenticateDevice("ada", true, {{"languageTag", "en"}}));
    const SharedSession bob = *Finish(client.AuthenticateDevice("bob", true));
    EXPECT_TRUE(ada->created);
    EXPECT_EQ((*Finish(client.RefreshSession(*ada)))->userId, ada->userId);

    // The name holds a letter outside ASCII and double quotes, which must survive the JSON in both
    // directions. The username was not part of the update and has to stay as it was.
    EXPECT_TRUE(Finish(client.UpdateAccount(ada, {.displayName = "Şebnem \"Ada\""})));
    const Account account = *Finish(client.GetAccount(ada));
    EXPECT_EQ(account.displayName, "Şebnem \"Ada\"");
    EXPECT_EQ(account.username, ada->username);

    // Both players join with the same tier and land in one group, where the higher score comes
    // first: bob with 20 is rank 1, ada with 10 is rank 2.
    EXPECT_TRUE(Finish(client.Rpc(ada, "run_league_join_logic_rpc", R"({"tier_no": 1, "leagueScore": 10})")));
    EXPECT_TRUE(Finish(client.Rpc(bob, "run_league_join_logic_rpc", R"({"tier_no": 1, "leagueScore": 20})")));
    const std::string info = *Finish(client.Rpc(ada, "get_active_league_info_rpc"));
    const std::string group = json::parse(info)["tournamentId"];
    EXPECT_THAT(Finish(client.ListTournamentRecords(ada, group, 50))->rows,
                ElementsAre(testing::FieldsAre(bob->userId, bob->username, 20, 1, testing::_),
                            testing::FieldsAre(ada->userId, ada->username, 10, 2, testing::_)));
    // The id has to be escaped into a single path segment. Sent raw, its dots and slash would lead
    // to a different address, and the question mark would start a query.
    EXPECT_EQ(Finish(client.ListTournamentRecords(ada, "../account?", 50)).Error().message, "No such tournament.");

    const std::vector<StorageId> active{{"tiered_league", "active_league_info", ada->userId}};
    EXPECT_EQ(Finish(client.ReadStorageObjects(ada, active))->at(0).value, info);
    // Deleting leaves nothing to find, and reading a missing object succeeds with an empty list
    // instead of failing.
    EXPECT_TRUE(Finish(client.DeleteStorageObjects(ada, active)));
    EXPECT_TRUE(Finish(client.ReadStorageObjects(ada, active))->empty());

    EXPECT_TRUE(Finish(client.Rpc(ada, "submit_score_rpc", R"({"totalMoney": 5})")));
    EXPECT_TRUE(Finish(client.Rpc(bob, "submit_score_rpc", R"({"totalMoney": 9})")));
    // With a limit of one row, the plain list gives the top score, bob's 9, while the list around
    // ada gives her own 5.
    EXPECT_EQ(Finish(client.ListLeaderboardRecords(ada, kLifetimeLeaderboardId, 1))->rows.at(0).score, 9);
    EXPECT_EQ(
        Finish(client.ListLeaderboardRecordsAroundOwner(ada, kLifetimeLeaderboardId, ada->userId, 1))->rows.at(0).score,
        5);
}

TEST_F(BackendClientTest, AnExpiredSessionIsRenewedInPlaceByItsRefreshTokenOrElseByALogin) {
    std::vector<std::string> stored;
    const BackendClient client({
        .transport = MakeEmbeddedTransport(Reachability(), {.tokenLifetime = 60s, .refreshTokenLifetime = 1h}),
        .onSessionRenewed = [&](const SharedSession& renewed) { stored.push_back(renewed->authToken); },
    });
    session = *Finish(client.AuthenticateDevice("ada", true));
    EXPECT_FALSE(session->HasExpiredAt(app->clock.UtcNow()));

    // This outlasts the token but not the refresh token, so the next call can renew the session by
    // refreshing.
    app->clock.ShiftCalendar(60s);
    EXPECT_TRUE(session->HasExpiredAt(app->clock.UtcNow()));
    EXPECT_TRUE(Finish(client.GetAccount(session)));
    EXPECT_FALSE(session->HasExpiredAt(app->clock.UtcNow()));
    // One entry shows that the callback ran once, and its token equals the one now in the session
    // the test already held.
    EXPECT_THAT(stored, ElementsAre(session->authToken));

    // Now the refresh token has run out as well, which leaves the login by device id.
    app->clock.ShiftCalendar(1h);
    EXPECT_TRUE(Finish(client.GetAccount(session)));
    session->refreshToken.clear();
    app->clock.ShiftCalendar(60s);
    EXPECT_TRUE(Finish(client.GetAccount(session)));

    // A renewal never changes whose session it is.
    session->deviceId = (*Finish(client.AuthenticateDevice("bob", true)))->deviceId;
    // Both tokens are too old again, so only a device login remains. It would bring back bob's
    // session in place of ada's, and the call must fail with 401 instead.
    app->clock.ShiftCalendar(1h);
    EXPECT_EQ(Finish(client.GetAccount(session)).Error().status, 401);
    EXPECT_EQ(Finish(client.GetAccount(nullptr)).Error().status, 401);
    EXPECT_TRUE(Session::Restore("not a token").HasExpiredAt(app->clock.UtcNow()));
}

TEST_F(BackendClientTest, RefreshesOnlyOnceAndNeverQuotesAToken) {
    const HttpResponse refusal{401, json{{"message", "Bad token " + token}}.dump()};
    // The refresh succeeds but the repeated request is refused again. That second 401 ends the
    // call, as another refresh would start a loop.
    const auto result = Finish(Scripted({refusal, {200, json{{"token", token}}.dump()}, refusal}).GetAccount(session));

    EXPECT_THAT(requests, ElementsAre("/v2/account", "/v2/account/session/refresh", "/v2/account"));
    // The server's message contains the token, so the error carries a general text in its place. A
    // harmless message such as "Gone" is passed on, as the retry test shows.
    EXPECT_EQ(fmt::format("{}", result.Error()), "The server refused the request (HTTP 401)");
    EXPECT_EQ(session->refreshToken, "refresh") << "a reply without a refresh token leaves the old one";
}

TEST_F(BackendClientTest, RetriesWhatMayPassWithGrowingDelays) {
    int told = 0;
    const RetryPolicy policy{.baseDelay = 1s, .maxRetries = 5, .onRetry = [&] { ++told; }};
    // The client is gone before its call ends.
    auto call = Scripted({{.error = "reset"}, {503, "<html>"}, {429}, {200, "{}"}}).GetAccount(session, policy);
    EXPECT_TRUE(Finish(std::move(call)));
    ASSERT_EQ(told, 3);
    for (const int retry : {0, 1, 2}) {
        // The expected gaps double: 1, 2 and 4 seconds, with a tolerance of 30 percent for the
        // random part of the delay.
        EXPECT_NEAR(sentAt[retry + 1] - sentAt[retry], 1 << retry, 0.3 * (1 << retry));
    }
    // Two delays for the same retry differ because each draws from the dice, which spreads out
    // clients that failed together.
    EXPECT_NE(policy.DelayAfter(0, app->dice), policy.DelayAfter(0, app->dice));

    EXPECT_EQ(Finish(Scripted({{500}}).GetAccount(session)).Error().status, 500);
    // The first request and three retries under the default policy. The 404 below is final and is
    // sent once.
    EXPECT_EQ(requests.size(), 4);
    EXPECT_EQ(Finish(Scripted({{404, R"({"message": "Gone"})"}}).GetAccount(session)).Error().message, "Gone");
    EXPECT_EQ(requests.size(), 1);
}

TEST_F(BackendClientTest, SendsNothingWhileOffline) {
    online = false;
    // The failure still arrives through Finish, so even an offline call does not end within the
    // frame that made it.
    const auto result = Finish(Answering("{}").GetAccount(session));
    EXPECT_EQ(result.Error().status, http_status::kNoAnswer);
    EXPECT_THAT(result.Error().message, HasSubstr("offline"));
    EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(BackendClientTest, ToleratesMissingMembersCamelCaseAndUnreadableRecords) {
    const auto account =
        Finish(Answering(R"({"user": {"displayName": "[[\"[", "avatarUrl": "1_2_3", "location": null}, "extra": [1]})")
                   .GetAccount(session));
    EXPECT_THAT(*account, testing::FieldsAre("", "", "[[\"[", "1_2_3", "", "", ""));

    // Numbers may arrive as strings, and 5000000000 needs more than 32 bits. The second score
    // exceeds 64 bits, "1st" is not a number and null is not an object, so three of the five
    // records are unreadable.
    const auto records = Finish(Answering(R"({"records": [{"ownerId": "a", "score": "5000000000"},
                                                          {"score": "99999999999999999999"}, {"rank": "1st"}, null,
                                                          {"owner_id": "b", "rank": "2"}]})")
                                    .ListTournamentRecords(session, "group", 50));
    EXPECT_THAT(records->rows,
                ElementsAre(testing::FieldsAre("a", "", 5'000'000'000, 0, ""), testing::FieldsAre("b", "", 0, 2, "")));
    EXPECT_EQ(records->unreadable.size(), 3) << "a record that cannot be read costs only its own row";

    // The reply names no user, so the id, username and expiry come from the token, and the device
    // id comes from the call.
    const auto login =
        Finish(Answering(json{{"token", token}, {"refreshToken", "r"}}.dump()).AuthenticateDevice("a", true));
    EXPECT_THAT(**login, testing::FieldsAre(token, "r", "ada", "name", std::chrono::sys_seconds(100s), false, "a"));
    EXPECT_EQ(*Finish(Answering("{}").Rpc(session, "function")), "");
    EXPECT_TRUE(Finish(Answering("{}").ReadStorageObjects(session, {}))->empty());
}

TEST_F(BackendClientTest, HostileRepliesAreErrors) {
    using Succeeds = std::function<bool(const BackendClient&)>;
    // These wrappers reduce calls with different result types to success or failure, so that one
    // table can hold them all.
    const Succeeds login = [&](const auto& client) { return bool(Finish(client.AuthenticateDevice("a", true))); };
    const Succeeds account = [&](const auto& client) { return bool(Finish(client.GetAccount(session))); };
    const Succeeds rpc = [&](const auto& client) { return bool(Finish(client.Rpc(session, "f"))); };
    const Succeeds read = [&](const auto& client) { return bool(Finish(client.ReadStorageObjects(session, {}))); };
    const Succeeds erase = [&](const auto& client) { return bool(Finish(client.DeleteStorageObjects(session, {}))); };
    const Succeeds list = [&](const auto& client) {
        return bool(Finish(client.ListTournamentRecords(session, "t", 1)));
    };

    // A parser that calls itself for each bracket could exhaust the stack on this, so the depth
    // has to be limited.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Pairs a call with a body it must refuse. A line break inside a token could add a header to
    // later requests that carry it. The very long name and the 5000 records are well-formed JSON
    // but too large to accept.
    const std::vector<std::pair<Succeeds, std::string>> cases{
        {erase, ""},
        {erase, "<html>Please sign in to this network</html>"},
        {erase, "[]"},
        {erase, "{\"a\": \"\xff\xfe\"}"},
        {erase, R"({"a": 1e999})"},
        {erase, R"({"a": )" + deep + "}"},
        {login, "{}"},
        {login, R"({"token": "a.b.c"})"},
        {login, json{{"token", token + "\r\nX-Injected: 1"}}.dump()},
        {login, json{{"token", token}, {"created", "yes"}}.dump()},
        {account, R"({"user": {"id": "cut off)"},
        {account, R"({"user": []})"},
        {account, R"({"user": {"metadata": {}}})"},
        {account, json{{"user", {{"display_name", std::string(100'000, 'x')}}}}.dump()},
        {rpc, R"({"payload": 7})"},
        {read, R"({"objects": {}})"},
        {read, R"({"objects": [null]})"},
        {list, R"({"records": {}})"},
        {list, json{{"records", std::vector<json>(5000, json::object())}}.dump()},
    };
    // The status is 200 throughout, so the refusal rests on the body. Only its first 80 characters
    // are printed, because the nested one has over 400,000.
    for (const auto& [succeeds, body] : cases) EXPECT_FALSE(succeeds(Answering(body))) << body.substr(0, 80);
}

}  // namespace
}  // namespace quorvex::platform
