/*
 * Turns backend requests into HTTP calls, and their replies into typed results or a BackendError.
 * A public method builds a Call, sends it with the server key or a session's token, and has Read
 * pass the answer to a reader. Both ways of sending share one retry loop. A signed-in call refused
 * as unauthorized renews the session and is sent once more; the renewed values are written into
 * the shared Session, so that whoever holds it uses the new token.
 */
#include "platform/backend/backend_client.h"

#include <utility>

#include "engine/application.h"
#include "engine/async/waits.h"
#include "platform/backend/backend_replies.h"
#include "platform/base64.h"

namespace quorvex::platform {
namespace {

using engine::Task;
using nlohmann::json;
using Options = BackendClient::Options;
using Answer = BackendResult<WireObject>;

/// One call of the wire, with its own copy of the client's options.
struct Call {
    Options options;
    // Replaces the client's retry policy for this call alone; when empty, the client's applies.
    BackendClient::OwnRetry retry;
    HttpRequest request;
};

// A null body, the default, is sent as an empty text and not as the JSON word null.
Call MakeCall(const Options& options, const char* method, const std::string& path, const json& body = {},
              BackendClient::OwnRetry retry = {}) {
    return {options,
            std::move(retry),
            {.method = method, .url = options.url + path, .body = body.is_null() ? "" : WriteWireJson(body)}};
}

// Carries the OK status, because the server did answer and only the body failed to parse.
BackendError Unreadable(const WireError& error) {
    return {http_status::kOk, fmt::format("The server's reply cannot be read: {}", error.what())};
}

Answer ToAnswer(const HttpResponse& response, std::string_view secret) {
    if (!response.Succeeded()) return replies::ReadError(response, secret);
    try {
        return WireObject::Parse(response.body);
    } catch (const WireError& error) {
        return Unreadable(error);
    }
}

Task<Answer> SendWithRetries(Call call, std::string secret) {
    const RetryPolicy policy = call.retry.value_or(call.options.retry);
    for (int retries = 0;; ++retries) {
        const HttpResponse response = co_await call.options.transport->Send(call.request);
        // The last response allowed is answered even if it is a failure: with maxRetries at 3, up
        // to four requests go out.
        if (retries >= policy.maxRetries || !RetryPolicy::IsWorthRetrying(response.status)) {
            co_return ToAnswer(response, secret);
        }
        // Not the game's dice: trouble with the network must not change how a level goes.
        co_await engine::Delay(policy.DelayAfter(retries, engine::App().effectDice));
        // Told after the wait, just before the request is sent again.
        if (policy.onRetry) policy.onRetry();
    }
}

Task<Answer> SendWithServerKey(Call call, std::string secret) {
    // Basic credentials are a name and a password joined by a colon. The key is the name and the
    // password is empty, so the colon must stay.
    call.request.authorization = "Basic " + EncodeBase64(call.options.serverKey + ':');
    return SendWithRetries(std::move(call), std::move(secret));
}

// Not a coroutine itself: the token is copied into SendWithRetries' own parameter before this
// returns, so the reference need not outlive the wait.
Task<Answer> SendWithToken(Call call, const std::string& token) {
    call.request.authorization = "Bearer " + token;
    return SendWithRetries(std::move(call), token);
}

/// A refresh token may be missing, spent, or as short-lived as the token that it came with.
BackendClient::Reply<SharedSession> Renew(Call call, Session expired, BackendError refusal) {
    const BackendClient client(call.options);
    if (!expired.refreshToken.empty()) {
        const auto refreshed = co_await client.RefreshSession(expired, call.retry);
        // A failure that may pass, by the retry policy's own test, is reported as it is; the
        // device login is kept for a refresh that was really refused.
        if (refreshed || RetryPolicy::IsWorthRetrying(refreshed.Error().status)) co_return refreshed;
    }
    if (expired.deviceId.empty()) co_return refusal;
    // With create false, a device that the server does not know gets no new, empty account in
    // place of the player's own.
    const auto login = co_await client.AuthenticateDevice(expired.deviceId, /*create=*/false, {}, call.retry);
    // The device may by now belong to another account. Taking that login would change the user in
    // the middle of a call, so the first refusal is returned instead.
    if (login && (*login)->userId == expired.userId) co_return login;
    co_return refusal;
}

Task<Answer> SendSignedIn(Call call, SharedSession session) {
    if (!session) {
        // Waits a frame so that this failure, like one from the network, comes later than the call
        // that caused it.
        co_await engine::NextFrame();
        co_return BackendError{http_status::kUnauthorized, "Nobody is signed in"};
    }
    // A copy, because another call may write a new token into the shared session while this one
    // waits; the comparison below depends on the old value.
    const std::string sentToken = session->authToken;
    // The call is copied, not moved, since it may have to be sent a second time.
    const Answer answer = co_await SendWithToken(call, sentToken);
    if (answer || answer.Error().status != http_status::kUnauthorized) co_return answer;

    // Another call may have renewed the session in the meantime.
    if (session->authToken == sentToken) {
        const auto renewed = co_await Renew(call, *session, answer.Error());
        if (!renewed) co_return renewed.Error();
        *session = **renewed;
        // Runs after the shared session has been overwritten, so the listener finds the new tokens
        // in it.
        if (call.options.onSessionRenewed) call.options.onSessionRenewed(session);
    }
    // Sent once more with whichever token is now current; a second refusal goes back to the caller
    // without another renewal.
    co_return co_await SendWithToken(call, session->authToken);
}

// Passes a failed answer on untouched and runs the reader only on a good one. A reader reports a
// malformed reply by throwing WireError, which becomes an error result here; other exceptions
// reach whoever awaits.
template <typename Reader, typename T = std::invoke_result_t<Reader, WireObject>>
BackendClient::Reply<T> Read(Task<Answer> sending, Reader read) {
    const Answer answer = co_await sending;
    if (!answer) co_return answer.Error();
    try {
        co_return read(*answer);
    } catch (const WireError& error) {
        co_return Unreadable(error);
    }
}

std::monostate ReadNothing(const WireObject&) {
    return {};
}

json ObjectIds(const std::vector<StorageId>& ids, bool withOwners) {
    json list = json::array();
    for (const StorageId& id : ids) {
        list.push_back({{"collection", id.collection}, {"key", id.key}});
        // An empty owner is left out of the entry and not sent as a blank id.
        if (withOwners && !id.userId.empty()) list.back()["user_id"] = id.userId;
    }
    return {{"object_ids", list}};
}

// The path must have its ids escaped already and carry no query, since the limit is appended as
// the first parameter.
BackendClient::Reply<RowsRead<ScoreRecord>> ListRecords(const Options& options, SharedSession session,
                                                        const std::string& path, int limit) {
    Call call = MakeCall(options, "GET", fmt::format("{}?limit={}", path, limit));
    return Read(SendSignedIn(std::move(call), std::move(session)), replies::ReadRecords);
}

}  // namespace

BackendClient::BackendClient(Options clientOptions) : options(std::move(clientOptions)) {
    // Every path begins with a slash, so one at the end of the address would be doubled. Only a
    // single one is removed.
    if (options.url.ends_with('/')) options.url.pop_back();
}

auto BackendClient::AuthenticateDevice(std::string_view deviceId, bool create, const Variables& variables,
                                       OwnRetry retry) const -> Reply<SharedSession> {
    Call call = MakeCall(options, "POST", fmt::format("/v2/account/authenticate/device?create={}", create),
                         {{"id", deviceId}, {"vars", variables}}, std::move(retry));
    // The view's text may be gone when the reply arrives, so the reader below holds its own copy.
    const std::string id(deviceId);
    return Read(SendWithServerKey(std::move(call), id), [id](const WireObject& reply) {
        SharedSession session = replies::ReadSession(reply);
        // Kept for Renew, which can sign the device in again when the refresh token no longer
        // serves.
        session->deviceId = id;
        return session;
    });
}

auto BackendClient::RefreshSession(const Session& session, OwnRetry retry) const -> Reply<SharedSession> {
    const std::string& token = session.refreshToken;
    Call call = MakeCall(options, "POST", "/v2/account/session/refresh", {{"token", token}}, std::move(retry));
    return Read(SendWithServerKey(std::move(call), token), [session](const WireObject& reply) {
        SharedSession renewed = replies::ReadSession(reply);
        // A reply without a refresh token leaves the old one in use.
        if (renewed->refreshToken.empty()) renewed->refreshToken = session.refreshToken;
        // SendSignedIn overwrites the whole session with this one, so without the copy a later
        // renewal could not fall back on the device.
        renewed->deviceId = session.deviceId;
        return renewed;
    });
}

auto BackendClient::GetAccount(SharedSession session, OwnRetry retry) const -> Reply<Account> {
    Call call = MakeCall(options, "GET", "/v2/account", {}, std::move(retry));
    return Read(SendSignedIn(std::move(call), std::move(session)), replies::ReadAccount);
}

auto BackendClient::UpdateAccount(SharedSession session, const AccountUpdate& update, OwnRetry retry) const -> Reply<> {
    // Begins as an object, so that an update with no fields sends {}; a null body would be sent as
    // nothing. A field that is set to an empty text is still sent.
    json body = json::object();
    if (update.username) body["username"] = *update.username;
    if (update.displayName) body["display_name"] = *update.displayName;
    if (update.avatarUrl) body["avatar_url"] = *update.avatarUrl;
    if (update.location) body["location"] = *update.location;
    Call call = MakeCall(options, "PUT", "/v2/account", body, std::move(retry));
    return Read(SendSignedIn(std::move(call), std::move(session)), ReadNothing);
}

auto BackendClient::Rpc(SharedSession session, std::string_view function, std::string_view payload,
                        OwnRetry retry) const -> Reply<std::string> {
    // The payload becomes one JSON string, even when it holds JSON itself: {"a":1} travels quoted
    // and escaped, not as an object.
    Call call = MakeCall(options, "POST", "/v2/rpc/" + EscapeUrl(function), payload, std::move(retry));
    return Read(SendSignedIn(std::move(call), std::move(session)), replies::ReadPayload);
}

auto BackendClient::ReadStorageObjects(SharedSession session, const std::vector<StorageId>& ids) const
    -> Reply<std::vector<StorageObject>> {
    Call call = MakeCall(options, "POST", "/v2/storage", ObjectIds(ids, /*withOwners=*/true));
    return Read(SendSignedIn(std::move(call), std::move(session)), replies::ReadObjects);
}

auto BackendClient::DeleteStorageObjects(SharedSession session, const std::vector<StorageId>& ids) const -> Reply<> {
    // Owners are left out even when the ids name them; the request is made as the signed-in user.
    Call call = MakeCall(options, "PUT", "/v2/storage/delete", ObjectIds(ids, /*withOwners=*/false));
    return Read(SendSignedIn(std::move(call), std::move(session)), ReadNothing);
}

auto BackendClient::ListTournamentRecords(SharedSession session, std::string_view tournamentId, int limit) const
    -> Reply<RowsRead<ScoreRecord>> {
    return ListRecords(options, std::move(session), "/v2/tournament/" + EscapeUrl(tournamentId), limit);
}

auto BackendClient::ListLeaderboardRecords(SharedSession session, std::string_view leaderboardId, int limit) const
    -> Reply<RowsRead<ScoreRecord>> {
    return ListRecords(options, std::move(session), "/v2/leaderboard/" + EscapeUrl(leaderboardId), limit);
}

auto BackendClient::ListLeaderboardRecordsAroundOwner(SharedSession session, std::string_view leaderboardId,
                                                      std::string_view ownerId, int limit) const
    -> Reply<RowsRead<ScoreRecord>> {
    // Both ids are escaped, or a slash inside one would add a segment to the path.
    const std::string path = fmt::format("/v2/leaderboard/{}/owner/{}", EscapeUrl(leaderboardId), EscapeUrl(ownerId));
    return ListRecords(options, std::move(session), path, limit);
}

}  // namespace quorvex::platform
