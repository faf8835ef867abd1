#include "platform/backend/http.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

namespace quorvex::platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string UnescapeUrl(std::string_view text) {
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), int(text.size()), &length), curl_free);
    return plain ? std::string(plain.get(), length) : std::string();
}

std::vector<std::string> SplitAndUnescape(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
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

std::optional<std::string> HttpTarget::Parameter(std::string_view name) const {
    const std::string prefix = std::string(name) + '=';
    for (const std::string& parameter : parameters) {
        if (parameter.starts_with(prefix)) return parameter.substr(prefix.size());
    }
    return std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), int(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace quorvex::platform
