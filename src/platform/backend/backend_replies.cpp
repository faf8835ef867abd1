/*
 * Turns replies into typed values, and failed ones into a BackendError. The readers of successful
 * replies let WireError pass to their caller, so a reply is read whole or not at all; only
 * ReadRecords gives up single rows. ReadError serves the other path and starts from the raw body,
 * which need not be JSON.
 */
#include "platform/backend/backend_replies.h"

#include "engine/base/number_text.h"

namespace quorvex::platform::replies {
namespace {

constexpr size_t kMaxTokenBytes = 8 * 1024;
constexpr size_t kMaxMetadataBytes = 64 * 1024;
constexpr size_t kMaxRows = 1000;

/// The wire carries 64-bit numbers as texts.
std::int64_t Decimal(const WireObject& object, std::string_view name) {
    // A missing number counts as 0. One that is there but does not convert throws, so it cannot
    // pass for a score of 0.
    const std::string text = object.OptionalText(name).value_or("0");
    if (const auto number = engine::ToNumber<std::int64_t>(text)) return *number;
    throw WireError(fmt::format("\"{}\" is not a whole number", name));
}

// A body that cannot be read gives an empty text, which ReadError replaces with its own wording.
std::string ServerMessage(const std::string& body) {
    try {
        return WireObject::Parse(body).Text("message");
    } catch (const WireError&) {
        return {};
    }
}

}  // namespace

SharedSession ReadSession(const WireObject& reply) {
    Session session =
        Session::Restore(reply.Text("token", kMaxTokenBytes), reply.Text("refresh_token", kMaxTokenBytes));
    // Checked here so that no caller is handed a session without a token to send.
    if (session.authToken.empty()) throw WireError("It holds no usable token");
    session.created = reply.Flag("created");
    return std::make_shared<Session>(std::move(session));
}

Account ReadAccount(const WireObject& reply) {
    const WireObject user = reply.Object("user");
    return {.id = user.Text("id"),
            .username = user.Text("username"),
            .displayName = user.Text("display_name"),
            .avatarUrl = user.Text("avatar_url"),
            .location = user.Text("location"),
            .metadata = user.Text("metadata", kMaxMetadataBytes),
            .createTime = user.Text("create_time")};
}

std::string ReadPayload(const WireObject& reply) {
    return reply.Text("payload", WireObject::kAnyLength);
}

std::vector<StorageObject> ReadObjects(const WireObject& reply) {
    std::vector<StorageObject> objects;
    // A WireError from one object leaves the loop and costs the whole reply, unlike a bad row in
    // ReadRecords.
    for (const WireObject& object : reply.Objects("objects", kMaxRows)) {
        objects.push_back({.id = {object.Text("collection"), object.Text("key"), object.Text("user_id")},
                           .value = object.Text("value", WireObject::kAnyLength)});
    }
    return objects;
}

RowsRead<ScoreRecord> ReadRecords(const WireObject& reply) {
    return reply.EachObject("records", kMaxRows, [](const WireObject& record) -> ScoreRecord {
        return {.ownerId = record.Text("owner_id"),
                .username = record.Text("username"),
                .score = Decimal(record, "score"),
                .rank = Decimal(record, "rank"),
                .metadata = record.Text("metadata", kMaxMetadataBytes)};
    });
}

BackendError ReadError(const HttpResponse& response, std::string_view secret) {
    if (response.status == http_status::kNoAnswer) return {.message = response.error};
    const std::string message = ServerMessage(response.body);
    // Every text contains the empty one, so without the first check a call that sent no secret
    // would lose the server's message.
    const bool quotesSecret = !secret.empty() && message.find(secret) != std::string::npos;
    return {response.status, message.empty() || quotesSecret ? "The server refused the request" : message};
}

}  // namespace quorvex::platform::replies
