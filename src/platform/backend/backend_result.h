#pragma once

#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "platform/backend/http.h"

namespace quorvex::platform {

/// Why a call to the backend failed. It holds no token, so it may be logged.
struct BackendError {
    /// The reply's HTTP status: kNoAnswer without a reply, and kOk for one that claimed success but made no sense.
    int status = http_status::kNoAnswer;
    std::string message;
};

/// What a call to the backend gave, or why it did not. Asking for the side that is not there throws.
template <typename T = std::monostate>
class [[nodiscard]] BackendResult {
public:
    BackendResult(T value) : outcome(std::move(value)) {}
    BackendResult(BackendError error) : outcome(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome); }
    const T& operator*() const { return std::get<T>(outcome); }
    const T* operator->() const { return &**this; }
    const BackendError& Error() const { return std::get<BackendError>(outcome); }

private:
    std::variant<T, BackendError> outcome;
};

}  // namespace quorvex::platform

template <>
struct fmt::formatter<quorvex::platform::BackendError> : formatter<string_view> {
    auto format(const quorvex::platform::BackendError& error, format_context& context) const {
        if (error.status == quorvex::platform::http_status::kNoAnswer) {
            return fmt::format_to(context.out(), "{}", error.message);
        }
        return fmt::format_to(context.out(), "{} (HTTP {})", error.message, error.status);
    }
};
