#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::platform {

namespace http_status {
/// Not a status of HTTP: no answer came.
constexpr int kNoAnswer = 0;
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr int kServerError = 500;
}  // namespace http_status

/// One request. Its body, if it has one, is JSON.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// The whole value of the Authorization header. Never log it.
    std::string authorization;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(8);
    size_t maxReplyBytes = 1 << 20;
    bool followRedirects = false;
};

/// What came back, or why nothing did.
struct HttpResponse {
    int status = http_status::kNoAnswer;
    std::string body;
    /// Set when there was no answer.
    std::string error;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// A server without a network.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

/// The decoded path and query of an address.
class HttpTarget {
public:
    /// Takes a whole address, or one that starts at its path.
    explicit HttpTarget(std::string_view url);

    const std::vector<std::string>& Segments() const { return segments; }
    std::optional<std::string> Parameter(std::string_view name) const;

private:
    std::vector<std::string> segments;
    std::vector<std::string> parameters;
};

/// Makes any text safe as one segment of a path.
std::string EscapeUrl(std::string_view text);

}  // namespace quorvex::platform
