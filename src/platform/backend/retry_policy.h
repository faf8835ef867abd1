#pragma once

#include <chrono>
#include <functional>

#include "engine/base/random.h"

namespace quorvex::platform {

/// How a call is repeated after a failure that may pass: no answer, a server's error, or "too many requests".
struct RetryPolicy {
    std::chrono::milliseconds baseDelay{500};
    int maxRetries = 3;
    /// Called before each retry.
    std::function<void()> onRetry;

    static bool IsWorthRetrying(int httpStatus);

    /// The delay before the first retry is about the base delay, and doubles for each one after it, up to a bound.
    /// Jitter keeps the devices that lost a server together from coming back together.
    std::chrono::milliseconds DelayAfter(int retriesMade, engine::Random& dice) const;
};

}  // namespace quorvex::platform
