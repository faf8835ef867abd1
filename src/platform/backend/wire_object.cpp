/*
 * Turns JSON text from outside into checked values. Text passes a depth scan and then the parser,
 * and the resulting document is shared by the objects read out of it, which point into the one
 * tree instead of copying parts. The typed readers go through one lookup that treats null as
 * absent, then check type and size and throw WireError on a mismatch.
 */
#include "platform/backend/wire_object.h"

#include <cctype>
#include <utility>

#include <fmt/format.h>

namespace quorvex::platform {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 32;

/// The parser itself survives any depth, but copying, comparing or writing its result recurses.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // The loop ends as soon as the depth reaches 33, so later closing brackets cannot bring it
    // down again.
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        // The character after a backslash is skipped, so an escaped quote does not end the string
        // and brackets inside text stay uncounted.
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (!inString && (c == '[' || c == '{')) ++depth;
        if (!inString && (c == ']' || c == '}')) --depth;
    }
    return depth > kMaxDepth;
}

// Turns user_id into userId. A trailing underscore is kept, while a leading one is dropped and its
// letter raised: _id becomes Id.
std::string CamelCase(std::string_view name) {
    std::string camel;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool startsWord = name[i] == '_' && i + 1 < name.size();
        camel += startsWord ? char(std::toupper(static_cast<unsigned char>(name[++i]))) : name[i];
    }
    return camel;
}

void Expect(bool holds, std::string_view name, std::string_view what) {
    if (!holds) throw WireError(fmt::format("\"{}\" is not {}", name, what));
}

}  // namespace

json ParseWireJson(std::string_view text) {
    if (NestsTooDeeply(text)) throw WireError("The JSON is nested too deeply");
    // Without exceptions the parser returns a discarded value, so its own message, which can quote
    // the input, stays out of the WireError.
    json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) throw WireError("The text is not JSON");
    return value;
}

std::string WriteWireJson(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

WireObject::WireObject(std::shared_ptr<const json> object) : value(std::move(object)) {
    if (!value->is_object()) throw WireError("A JSON object was expected");
}

WireObject WireObject::Parse(std::string_view text) {
    return WireObject(std::make_shared<const json>(ParseWireJson(text)));
}

// The exact name wins. The camel-case form is tried only when that is absent, so a null under the
// exact name hides a value under the other.
const json* WireObject::Find(std::string_view name) const {
    auto member = value->find(name);
    if (member == value->end()) member = value->find(CamelCase(name));
    return member == value->end() || member->is_null() ? nullptr : &*member;
}

bool WireObject::Flag(std::string_view name) const {
    const json* member = Find(name);
    if (!member) return false;
    Expect(member->is_boolean(), name, "true or false");
    return member->get<bool>();
}

int WireObject::Int(std::string_view name, int fallback) const {
    const int64_t number = Int64(name, fallback);
    Expect(std::in_range<int>(number), name, "a 32-bit integer");
    return int(number);
}

int64_t WireObject::Int64(std::string_view name, int64_t fallback) const {
    const json* member = Find(name);
    if (!member) return fallback;
    // Numbers above the signed maximum are stored as unsigned and still count as integers; reading
    // them as int64_t would turn them negative.
    const bool overflows = member->is_number_unsigned() && !std::in_range<int64_t>(member->get<uint64_t>());
    Expect(member->is_number_integer() && !overflows, name, "a 64-bit integer");
    return member->get<int64_t>();
}

std::string WireObject::Text(std::string_view name, size_t maxBytes) const {
    return OptionalText(name, maxBytes).value_or("");
}

std::optional<std::string> WireObject::OptionalText(std::string_view name, size_t maxBytes) const {
    const json* member = Find(name);
    if (!member) return std::nullopt;
    Expect(member->is_string(), name, "a text");
    const auto& text = member->get_ref<const std::string&>();
    Expect(text.size() <= maxBytes, name, "short enough");
    return text;
}

WireObject WireObject::Object(std::string_view name) const {
    const json* member = Find(name);
    if (!member) return WireObject(std::make_shared<const json>(json::object()));
    Expect(member->is_object(), name, "an object");
    // The aliasing pointer refers to the member but owns a share of the whole document, so the
    // result may outlive this object.
    return WireObject({value, member});
}

const json& WireObject::List(std::string_view name, size_t maxCount) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const json kNone = json::array();
    const json* member = Find(name);
    if (!member) return kNone;
    Expect(member->is_array(), name, "a list");
    Expect(member->size() <= maxCount, name, "short enough");
    return *member;
}

std::vector<WireObject> WireObject::Objects(std::string_view name, size_t maxCount) const {
    std::vector<WireObject> objects;
    for (const json& element : List(name, maxCount)) objects.push_back(WireObject({value, &element}));
    return objects;
}

}  // namespace quorvex::platform
