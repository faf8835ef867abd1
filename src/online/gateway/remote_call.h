#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/wire_object.h"
#include "platform/json_text.h"

namespace quorvex::online {

/// The one wrapper of the remote calls: awaits a reply and gives what `read` makes of it. A call that fails, or a reply
/// over which `read` throws, is logged as an error and gives nothing.
template <typename Reply, typename Read = std::identity>
auto Receive(platform::BackendClient::Reply<Reply> call, Read read = {})
    -> Task<std::optional<std::decay_t<std::invoke_result_t<Read, const Reply&>>>> {
    const auto reply = co_await call;
    try {
        if (reply) co_return read(*reply);
        LogError("{}", reply.Error());
    } catch (const std::exception& error) {
        LogError("The server's reply cannot be read: {}", error.what());
    }
    co_return std::nullopt;
}

/// Reads JSON text as a record that has `static Record Read(const platform::WireObject&)`. Throws WireError.
template <typename Record>
Record ReadRecord(std::string_view json) {
    return Record::Read(platform::WireObject::Parse(json));
}

/// Tells why each row that was left out of a list could not be read.
inline void LogUnreadableRows(const std::vector<std::string>& reasons) {
    for (const std::string& why : reasons) LogError("Exception: {}; the row is left out", why);
}

/// The rows of the list `name`, each read by `read` on its own: one that cannot be read is logged and left out.
template <typename Read>
auto ReadRows(const platform::WireObject& object, std::string_view name, std::size_t maxCount, Read read) {
    auto list = object.EachObject(name, maxCount, read);
    LogUnreadableRows(list.unreadable);
    return std::move(list.rows);
}

/// Keeps the members' order. Bytes that are not UTF-8 are replaced.
inline std::string WritePayload(const platform::OrderedJson& json) {
    return json.dump(-1, ' ', false, platform::OrderedJson::error_handler_t::replace);
}

/// As much of a server's text as is worth a place in the log.
inline std::string_view Excerpt(std::string_view text) {
    constexpr std::size_t kLongest = 2000;
    return text.substr(0, kLongest);
}

/// How the backend's log lines spell a flag.
constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace quorvex::online
