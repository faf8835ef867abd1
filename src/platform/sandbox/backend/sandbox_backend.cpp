/*
 * Answers HTTP requests one at a time from a SQLite database: sessions, accounts, game functions,
 * stored objects and score lists. Handle takes the lock, ends overdue seasons in a transaction of
 * their own, then runs Route in a second one and turns the JSON it returns, or the exception it
 * throws, into a reply. Route lets the two session calls through without an access token and
 * passes the rest to RouteSignedIn with the token's account. Handlers refuse a request by throwing
 * ApiError, which also skips the commit.
 */
#include "platform/sandbox/backend/sandbox_backend.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "platform/backend/jwt.h"
#include "platform/backend/wire_object.h"
#include "platform/base64.h"
#include "platform/crypto.h"
#include "platform/sandbox/backend/api_error.h"
#include "platform/sandbox/backend/backend_database.h"

namespace quorvex::platform {
namespace {

using nlohmann::json;
using namespace http_status;

constexpr size_t kMaxFieldBytes = 256;
constexpr size_t kMaxObjectIds = 100;
// Both the largest limit a caller may ask for and the one used when none is given.
constexpr int kMaxRecords = 100;
/// Clients may name the system by this id as well as by none.
constexpr std::string_view kSystemUserId = "00000000-0000-0000-0000-000000000000";

HttpResponse ErrorReply(int status, std::string_view message) {
    return {.status = status, .body = WriteWireJson({{"code", status}, {"message", message}})};
}

// The scheme includes its trailing space: "Bearer abc" with "Bearer " gives "abc". A missing
// header or another scheme gives an empty view. The result points into the request and must not
// outlive it.
std::string_view Credentials(const HttpRequest& request, std::string_view scheme) {
    const std::string_view header = request.authorization;
    return header.starts_with(scheme) ? header.substr(scheme.size()) : std::string_view();
}

/// The objects that a request names. Each is the caller's own, or has no owner.
std::vector<StorageId> ObjectIds(const HttpRequest& request, const Account& caller) {
    std::vector<StorageId> ids;
    for (const WireObject& id : WireObject::Parse(request.body).Objects("object_ids", kMaxObjectIds)) {
        std::string owner = id.Text("user_id");
        if (owner == kSystemUserId) owner.clear();
        // One foreign id refuses the whole request. The list is complete before a caller reads or
        // deletes anything, so nothing has been touched by then.
        if (!owner.empty() && owner != caller.id) throw ApiError(kForbidden, "The object is another player's.");
        ids.push_back({id.Text("collection"), id.Text("key"), owner});
    }
    return ids;
}

int RecordLimit(const HttpTarget& target) {
    const auto text = target.Parameter("limit");
    if (!text) return kMaxRecords;
    // Text that is not a number becomes 0 and fails the range check, so "abc", "0" and "101" are
    // all refused alike.
    const int limit = engine::ToNumber<int>(*text).value_or(0);
    if (limit < 1 || limit > kMaxRecords) {
        throw ApiError(kBadRequest, fmt::format("The limit must be from 1 to {}.", kMaxRecords));
    }
    return limit;
}

json RecordsReply(const std::vector<ScoreRecord>& records) {
    json rows = json::array();
    for (const ScoreRecord& record : records) {
        // Score and rank go out as JSON strings, so a client that reads numbers as doubles loses
        // no digits of a large score.
        rows.push_back({{"owner_id", record.ownerId},
                        {"username", record.username},
                        {"score", std::to_string(record.score)},
                        {"rank", std::to_string(record.rank)},
                        {"metadata", record.metadata}});
    }
    return {{"records", rows}};
}

json AccountReply(const Account& account) {
    // The metadata stays the stored JSON text inside a string, so a client has to parse it a
    // second time.
    const json user{{"id", account.id},
                    {"username", account.username},
                    {"display_name", account.displayName},
                    {"avatar_url", account.avatarUrl},
                    {"location", account.location},
                    {"metadata", account.metadata},
                    {"create_time", account.createTime}};
    return {{"user", user}};
}

}  // namespace

bool SandboxBackend::Incoming::Is(std::string_view method, std::string_view path) const {
    const auto matches = [](const std::string& wanted, const std::string& got) {
        return wanted == "*" || wanted == got;
    };
    return http.method == method && std::ranges::equal(HttpTarget(path).Segments(), target.Segments(), matches);
}

// Members are built in the order the class declares them. The settings must come before the
// database, and the database before the keys and stores that are made from it.
SandboxBackend::SandboxBackend(const std::filesystem::path& dataDir, BackendSettings backendSettings,
                               BackendCalendar source)
    : settings(std::move(backendSettings)),
      calendar(std::move(source)),
      database(OpenBackendDatabase(dataDir, settings.waitForDisk)),
      authTokenKey(BackendSecret(database, "auth_token")),
      refreshTokenKey(BackendSecret(database, "refresh_token")),
      accounts(database, settings.seed),
      objects(database),
      scores(database),
      functions(database, accounts, settings) {}

HttpResponse SandboxBackend::Handle(const HttpRequest& request) {
    if (request.body.size() > kMaxBodyBytes) return ErrorReply(kTooLarge, "The request is too large.");
    const std::scoped_lock lock(mutex);
    try {
        // One reading of the clock serves the whole request. With a second, later one a season
        // could end between settling and routing, and the handlers would meet a group that is over
        // but still stored.
        const Time now = calendar();
        engine::SqliteTransaction settlement(database);
        functions.SettleSeasons(now);
        // Committed apart from the request, so that a request that fails afterwards does not undo
        // the end of a season.
        settlement.Commit();

        engine::SqliteTransaction transaction(database);
        const json reply = Route({request, HttpTarget(request.url), now});
        transaction.Commit();
        return {.status = kOk, .body = WriteWireJson(reply)};
    } catch (const ApiError& error) {
        return ErrorReply(error.status, error.what());
    } catch (const WireError& error) {
        return ErrorReply(kBadRequest, error.what());
    } catch (const std::exception& error) {
        // The details go to the log only, and the client gets a fixed message.
        engine::LogError("The backend failed to answer a request: {}", error.what());
        return ErrorReply(kServerError, "The backend failed.");
    }
}

// These two calls are how a client gets a token, so they come before the check for one. As that
// check precedes the other routes, an unknown path without a valid token is answered as
// unauthorized, not as not found.
json SandboxBackend::Route(const Incoming& request) {
    if (request.Is("POST", "/v2/account/authenticate/device")) return AuthenticateDevice(request);
    if (request.Is("POST", "/v2/account/session/refresh")) return RefreshSession(request);
    return RouteSignedIn(request, RequireToken(Credentials(request.http, "Bearer "), authTokenKey, request.now));
}

json SandboxBackend::RouteSignedIn(const Incoming& request, const Account& account) {
    if (request.Is("GET", "/v2/account")) return AccountReply(account);
    if (request.Is("PUT", "/v2/account")) return UpdateAccount(request, account);
    if (request.Is("POST", "/v2/rpc/*")) return CallFunction(request, account);
    if (request.Is("POST", "/v2/storage")) return ReadObjects(request, account);
    if (request.Is("PUT", "/v2/storage/delete")) return DeleteObjects(request, account);
    if (request.Is("GET", "/v2/tournament/*")) return ListGroup(request);
    if (request.Is("GET", "/v2/leaderboard/*")) return ListLeaderboard(request);
    if (request.Is("GET", "/v2/leaderboard/*/owner/*")) return ListLeaderboard(request);
    throw ApiError(kNotFound, "No such route.");
}

void SandboxBackend::RequireServerKey(const Incoming& request) const {
    if (!settings.serverKey) return;
    const auto given = DecodeBase64(Credentials(request.http, "Basic "));
    // HTTP Basic credentials are a user name, a colon and a password. Here the key is the user
    // name and the password is empty: for the key "abc" the client sends the Base64 of "abc:",
    // which is "YWJjOg==".
    if (!given || !SecretsEqual(*given, *settings.serverKey + ':')) throw ApiError(kUnauthorized, "Wrong server key.");
}

// The key decides which kind of token is accepted, since access and refresh tokens are signed with
// different ones. A token is already refused in the second it expires, and also when its account
// is not in the database. Every refusal has the same message, so the reply does not tell which
// check failed.
Account SandboxBackend::RequireToken(std::string_view token, std::string_view key, Time now) {
    const auto claims = VerifyJwt(token, key);
    auto account = claims && now < claims->expiresAt ? accounts.Find(claims->userId) : std::nullopt;
    if (!account) throw ApiError(kUnauthorized, "The token is invalid or has expired.");
    return *account;
}

json SandboxBackend::AuthenticateDevice(const Incoming& request) {
    RequireServerKey(request);
    const std::string deviceId = WireObject::Parse(request.http.body).Text("id", kMaxFieldBytes);
    if (deviceId.empty()) throw ApiError(kBadRequest, "A device id is required.");

    if (const auto account = accounts.FindByDevice(deviceId)) return NewSession(*account, false, request.now);
    // Only the exact value "false" prevents a new account. Without the parameter, an unknown
    // device gets one.
    if (request.target.Parameter("create") == "false") throw ApiError(kNotFound, "The device has no account.");
    return NewSession(accounts.Create(deviceId, request.now), true, request.now);
}

json SandboxBackend::RefreshSession(const Incoming& request) {
    RequireServerKey(request);
    const std::string token = WireObject::Parse(request.http.body).Text("token", WireObject::kAnyLength);
    // Both tokens are issued anew, so each refresh starts the refresh token's lifetime again. At
    // the default of 30 days, a player who comes back within that time can go on without a device
    // login.
    return NewSession(RequireToken(token, refreshTokenKey, request.now), false, request.now);
}

json SandboxBackend::NewSession(const Account& account, bool created, Time now) const {
    return {{"created", created},
            {"token", SignJwt({account.id, account.username, now + settings.tokenLifetime}, authTokenKey)},
            {"refresh_token",
             SignJwt({account.id, account.username, now + settings.refreshTokenLifetime}, refreshTokenKey)}};
}

json SandboxBackend::UpdateAccount(const Incoming& request, const Account& account) {
    const auto body = WireObject::Parse(request.http.body);
    accounts.Update(account, {.username = body.OptionalText("username", kMaxFieldBytes),
                              .displayName = body.OptionalText("display_name", kMaxFieldBytes),
                              .avatarUrl = body.OptionalText("avatar_url", kMaxFieldBytes),
                              .location = body.OptionalText("location", kMaxFieldBytes)});
    return json::object();
}

json SandboxBackend::CallFunction(const Incoming& request, const Account& account) {
    // The body is a JSON string that itself holds the function's payload, so "{\"tier_no\":3}" in
    // quotes reaches the function as {"tier_no":3}. An empty body counts as an empty string.
    const json body = request.http.body.empty() ? json("") : ParseWireJson(request.http.body);
    if (!body.is_string()) throw ApiError(kBadRequest, "The body must be one JSON string.");
    const json result =
        functions.Run(request.target.Segments()[2], {account, body.get_ref<const std::string&>(), request.now});
    return {{"payload", WriteWireJson(result)}};
}

json SandboxBackend::ReadObjects(const Incoming& request, const Account& account) {
    json found = json::array();
    for (const StorageId& id : ObjectIds(request.http, account)) {
        const auto value = objects.Read(id);
        // Objects that do not exist are left out, so the reply can be shorter than the request and
        // a client must match entries by collection and key, not by position.
        if (!value) continue;
        const std::string_view owner = id.userId.empty() ? kSystemUserId : id.userId;
        found.push_back({{"collection", id.collection}, {"key", id.key}, {"user_id", owner}, {"value", *value}});
    }
    return {{"objects", found}};
}

// The caller's id is used as the owner whatever the request named. Naming an object without an
// owner thus deletes the caller's own one of that collection and key, and shared objects such as a
// group's final table stay.
json SandboxBackend::DeleteObjects(const Incoming& request, const Account& account) {
    // Deleting what is not there succeeds, so that a delete whose reply was lost can be repeated.
    for (const StorageId& id : ObjectIds(request.http, account)) objects.Delete({id.collection, id.key, account.id});
    return json::object();
}

json SandboxBackend::ListGroup(const Incoming& request) {
    const std::string& groupId = request.target.Segments()[2];
    // The score table also holds boards that are not groups, such as the lifetime leaderboard. A
    // group is no longer found here once its season has been settled.
    if (!functions.IsRunningGroup(groupId)) throw ApiError(kNotFound, "No such tournament.");
    return RecordsReply(scores.List(groupId, RecordLimit(request.target)));
}

json SandboxBackend::ListLeaderboard(const Incoming& request) {
    const auto& path = request.target.Segments();
    if (path[2] != kLifetimeLeaderboardId) throw ApiError(kNotFound, "No such leaderboard.");
    const int limit = RecordLimit(request.target);
    // Serves two routes. "/v2/leaderboard/a" has three segments and lists the board from its top,
    // while "/v2/leaderboard/a/owner/b" has five, with the owner to list around in segment 4.
    return RecordsReply(path.size() > 3 ? scores.ListAround(path[2], path[4], limit) : scores.List(path[2], limit));
}

}  // namespace quorvex::platform
