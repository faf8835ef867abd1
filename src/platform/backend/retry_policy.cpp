/*
 * Sorts HTTP statuses into failures worth repeating and final ones, and spaces the repeats with a
 * doubling, jittered delay.
 */
#include "platform/backend/retry_policy.h"

#include <algorithm>

#include "platform/backend/http.h"

namespace quorvex::platform {
namespace {

constexpr int kMaxDoublings = 4;
constexpr float kJitter = 0.25f;

}  // namespace

bool RetryPolicy::IsWorthRetrying(int httpStatus) {
    using namespace http_status;
    return httpStatus == kNoAnswer || httpStatus == kTooManyRequests || httpStatus >= kServerError;
}

std::chrono::milliseconds RetryPolicy::DelayAfter(int retriesMade, engine::Random& dice) const {
    // With a base of 500 ms, retriesMade 0 gives 500 and 2 gives 2000 before jitter; from 4 on it
    // stays at 8000.
    const auto delay = baseDelay * (1 << std::min(retriesMade, kMaxDoublings));
    return std::chrono::round<std::chrono::milliseconds>(delay * dice.Range(1 - kJitter, 1 + kJitter));
}

}  // namespace quorvex::platform
