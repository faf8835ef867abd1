// The input is the body of a reply, which every reader of the client gets to see. They may refuse it by WireError only.

#include "fuzz/fuzz.h"
#include "platform/backend/backend_replies.h"
#include "platform/backend/jwt.h"

namespace quorvex::fuzz {

using namespace platform;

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
        for (std::size_t i = 0; i < records->size(); ++i) {
            const auto& score = reply->Json().at("records").at(i).value("score", nlohmann::json());
            Require((*records)[i].score == (score.is_null() ? 0 : std::stoll(score.get<std::string>())),
                    "a score is read as it is written");
        }
    }
    read(replies::ReadObjects);
    read(replies::ReadPayload);
}

}  // namespace quorvex::fuzz
