// The input is what one signed-in player sends to the stand-in server, a line for each request: METHOD ADDRESS BODY.
// A function's payload is quoted for it. An empty line lets the seasons end. Another player must come to no harm.

#include "fuzz/fuzz.h"
#include "online/gateway/remote_call.h"
#include "online/league/league_records.h"
#include "platform/backend/backend_replies.h"
#include "platform/sandbox/backend/sandbox_backend.h"
#include "support/temp_dir.h"

namespace quorvex::fuzz {
namespace {

using namespace platform;

/// A new server, whose every reply is checked.
class Server {
public:
    // Takes `line` by value and eats it from the front. The braces are evaluated in order, so the
    // method is cut off first, then the address, and what is left is the body.
    HttpResponse Send(const Session& caller, std::string_view line) {
        HttpRequest request{.method = std::string(TakeUntil(line, ' ')),
                            .url = std::string(TakeUntil(line, ' ')),
                            .authorization = "Bearer " + caller.authToken};
        request.body = request.url.starts_with("/v2/rpc/") ? WriteWireJson(line) : std::string(line);

        const HttpResponse response = backend.Handle(request);
        // Refusals are fair answers to arbitrary input; only a status from kServerError up counts
        // as a failure.
        Require(response.status < http_status::kServerError, "no request makes the server fail");
        const WireObject body = WireObject::Parse(response.body);
        Require(response.Succeeded() || body.Int("code") == response.status, "a refusal carries its code");
        return response;
    }

    // For requests that the harness writes itself, where even a refusal is a finding. Lines from
    // the input go through Send instead.
    WireObject Ask(const Session& caller, std::string_view line) {
        const HttpResponse response = Send(caller, line);
        Require(response.Succeeded(), "a sound request is served");
        return WireObject::Parse(response.body);
    }

    Session LogIn(std::string_view device) {
        // The device name is pasted into the JSON as it is, so it must hold no quotes or
        // backslashes.
        return *replies::ReadSession(
            Ask({}, fmt::format(R"(POST /v2/account/authenticate/device {{"id":"{}"}})", device)));
    }

    void EndSeasons() { now += std::chrono::weeks(1); }

private:
    // The order of the members matters: the server is given the folder's path and reads `now`
    // through the lambda, so both are built before it and destroyed after it.
    test::TempDir folder;
    std::chrono::sys_seconds now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2);
    // Each empty line moves the clock by a week, so tokens that last a hundred years stay valid
    // through some 5,200 of them.
    SandboxBackend backend{folder.Path(), {.tokenLifetime = std::chrono::years(100)}, [this] { return now; }};
};

}  // namespace

void Check(std::string_view input) {
    Server server;
    const Session bystander = server.LogIn("bystander"), sender = server.LogIn("sender");
    // The bystander joins a league before the input runs, so that the sender has a group and
    // results to disturb.
    server.Ask(bystander, R"(POST /v2/rpc/run_league_join_logic_rpc {"leagueScore":5})");

    while (!input.empty()) {
        const std::string_view line = TakeUntil(input, '\n');
        if (line.empty()) {
            server.EndSeasons();
        } else {
            server.Send(sender, line);
        }
    }

    replies::ReadAccount(server.Ask(sender, "GET /v2/account"));
    const Account account = replies::ReadAccount(server.Ask(bystander, "GET /v2/account"));
    // The bystander never set a display name, so any text there would have come from the sender.
    Require(account.username == bystander.username && account.displayName.empty(), "an account is its owner's alone");

    // Ending the season is what makes the server write the results that are read next.
    server.EndSeasons();
    const auto results = replies::ReadObjects(server.Ask(
        bystander, R"(POST /v2/storage {"object_ids":[{"collection":"tiered_league","key":"tiered_league_1"}]})"));
    Require(results.size() == 1, "the group's results are kept");
    Require(Accepted([&] { return online::ReadRecord<online::LeagueResultList>(results[0].value); }).has_value(),
            "the game can read the group's results");
}

}  // namespace quorvex::fuzz
