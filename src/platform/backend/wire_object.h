#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvex::platform {

/// JSON from the other end of the wire was not what it should be. The message never quotes a value.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rows of a list that could be read, and for each of the others why it could not.
template <typename Row>
struct RowsRead {
    std::vector<Row> rows;
    std::vector<std::string> unreadable;
};

/// Reads each item on its own, so that a bad one costs only its own row: one that `read` refuses with WireError is
/// left out, and the reason kept.
template <typename Items, typename Read>
auto ReadEachRow(const Items& items, Read read) {
    RowsRead<std::decay_t<std::invoke_result_t<Read&, const std::ranges::range_value_t<Items>&>>> list;
    for (const auto& item : items) {
        try {
            list.rows.push_back(read(item));
        } catch (const WireError& error) {
            list.unreadable.emplace_back(error.what());
        }
    }
    return list;
}

/// Parses JSON that nobody vouches for. Throws WireError for bad syntax and for nesting that would endanger the stack.
nlohmann::json ParseWireJson(std::string_view text);

/// Compact JSON. Bytes that are not UTF-8 are replaced rather than thrown about.
std::string WriteWireJson(const nlohmann::json& value);

/// Reads a JSON object from the other end of the wire. A member that is missing or null reads as its default, and
/// `snake_case` is also found as `snakeCase`; a member of the wrong type or size throws WireError.
class WireObject {
public:
    /// Room for any name or id.
    static constexpr size_t kShortText = 1024;
    static constexpr size_t kAnyLength = std::numeric_limits<size_t>::max();

    static WireObject Parse(std::string_view text);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Flag(std::string_view name) const;
    int Int(std::string_view name, int fallback = 0) const;
    int64_t Int64(std::string_view name, int64_t fallback = 0) const;
    std::string Text(std::string_view name, size_t maxBytes = kShortText) const;
    std::optional<std::string> OptionalText(std::string_view name, size_t maxBytes = kShortText) const;
    WireObject Object(std::string_view name) const;
    std::vector<WireObject> Objects(std::string_view name, size_t maxCount) const;
    /// The list `name`, each element read on its own, as ReadEachRow does: an element that is no object, or that
    /// `read` refuses, is left out. A list that is no list, or too long, still throws.
    template <typename Read>
    auto EachObject(std::string_view name, size_t maxCount, Read read) const {
        return ReadEachRow(List(name, maxCount), [&](const nlohmann::json& element) {
            return read(WireObject({value, &element}));
        });
    }

    const nlohmann::json& Json() const { return *value; }

private:
    explicit WireObject(std::shared_ptr<const nlohmann::json> object);

    const nlohmann::json* Find(std::string_view name) const;
    /// An empty list when the member is missing.
    const nlohmann::json& List(std::string_view name, size_t maxCount) const;

    /// Shares the ownership of the whole document.
    std::shared_ptr<const nlohmann::json> value;
};

}  // namespace quorvex::platform
