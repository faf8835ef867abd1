/*
 * Takes addresses apart and escapes text for them. HttpTarget drops the origin, cuts at the first
 * "?" and splits both halves before decoding the pieces, so an escaped separator stays inside its
 * piece. EscapeUrl is the inverse of the decoding.
 */
#include "platform/backend/http.h"

#include <algorithm>
#include <charconv>

namespace quorvex::platform {
namespace {

/// Every "%XX" becomes its byte; a "%" without two hexadecimal digits stays as it is.
std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Comparing the end pointer demands two digits: "%2F" becomes "/", but for "%4G" the
        // parser stops after the 4, and the "%" is kept.
        if (text[i] == '%' && text.size() - i > 2 && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

bool IsUnreserved(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || std::string_view("-._~").find(character) != std::string_view::npos;
}

std::vector<std::string> SplitAndUnescape(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        // Empty pieces are dropped, so "/a//b/" gives "a" and "b".
        if (end > 0) pieces.push_back(UnescapeUrl(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string_view WithoutOrigin(std::string_view url) {
    const size_t scheme = url.find("://");
    if (url.starts_with('/') || scheme == std::string_view::npos) return url;
    return url.substr(std::min(url.find('/', scheme + 3), url.size()));
}

}  // namespace

HttpTarget::HttpTarget(std::string_view url) {
    const std::string_view target = WithoutOrigin(url);
    const size_t query = target.find('?');
    segments = SplitAndUnescape(target.substr(0, query), '/');
    if (query != std::string_view::npos) parameters = SplitAndUnescape(target.substr(query + 1), '&');
}

// The first match wins. The "=" in the prefix keeps "id" from matching "idx=1", and a parameter
// without "=" is never found.
std::optional<std::string> HttpTarget::Parameter(std::string_view name) const {
    const std::string prefix = std::string(name) + '=';
    for (const std::string& parameter : parameters) {
        if (parameter.starts_with(prefix)) return parameter.substr(prefix.size());
    }
    return std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // As a signed char, a byte from 0x80 up would be negative and its shift no valid index.
        // 0xC3 gives "%C3".
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(character)) {
            escaped += character;
        } else {
            escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        }
    }
    return escaped;
}

}  // namespace quorvex::platform
