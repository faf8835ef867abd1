// The input is the body of a reply, which every reader of the client gets to see. They may refuse it by WireError only.

#include "engine/base/number_text.h"
#include "fuzz/fuzz.h"
#include "platform/backend/backend_replies.h"
#include "platform/backend/jwt.h"

namespace quorvex::fuzz {

using namespace platform;
using nlohmann::json;

/// The score that a record of a listing was written with, when it is a record whose score can be read.
std::optional<std::int64_t> WrittenScore(const json& record) {
    if (!record.is_object()) return std::nullopt;
    const json score = record.value("score", json());
    if (score.is_null()) return 0;
    return score.is_string() ? engine::ToNumber<std::int64_t>(score.get<std::string>()) : std::nullopt;
}

void Check(std::string_view input) {
    constexpr std::string_view kSecret = "s3cret";
    const BackendError error = replies::ReadError({.status = 400, .body = std::string(input)}, kSecret);
    Require(!error.message.empty() && error.message.find(kSecret) == std::string::npos,
            "an error says something, but never the secret");

    const auto reply = Accepted<WireError>([&] { return WireObject::Parse(input); });
    if (!reply) return;
    const auto read = [&](auto reader) { return Accepted<WireError>([&] { return reader(*reply); }); };

    if (const auto session = read(replies::ReadSession)) {
        Require(ReadJwt((*session)->authToken).has_value(), "a session has a usable token");
    }
    if (const auto account = read(replies::ReadAccount)) {
        Require(account->displayName.size() <= WireObject::kShortText, "a name is short");
    }
    if (const auto records = read(replies::ReadRecords)) {
        json written = reply->Json().value("records", json::array());
        if (written.is_null()) written = json::array();
        Require(records->rows.size() + records->unreadable.size() == written.size(),
                "each record is read, or told to be unreadable");
        std::size_t next = 0;
        for (const ScoreRecord& row : records->rows) {
            while (next < written.size() && WrittenScore(written[next]) != row.score) ++next;
            Require(next++ < written.size(), "the rows keep the records' order, and each score as it is written");
        }
    }
    read(replies::ReadObjects);
    read(replies::ReadPayload);
}

}  // namespace quorvex::fuzz
