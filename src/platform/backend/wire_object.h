#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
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

    const nlohmann::json& Json() const { return *value; }

private:
    explicit WireObject(std::shared_ptr<const nlohmann::json> object);

    const nlohmann::json* Find(std::string_view name) const;

    /// Shares the ownership of the whole document.
    std::shared_ptr<const nlohmann::json> value;
};

}  // namespace quorvex::platform
