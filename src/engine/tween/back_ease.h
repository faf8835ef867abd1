#pragma once

// The back eases, for a swing other than the standard one.
namespace quorvex::engine {

constexpr float EaseInBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

constexpr float EaseOutBack(float t, float overshoot) {
    return 1 - EaseInBack(1 - t, overshoot);
}

}  // namespace quorvex::engine
