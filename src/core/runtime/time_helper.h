#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// Says how many seconds one step of a routine counts for.
using TimeSource = float (*)();

/// The time sources that timed routines choose from.
struct TimeHelper {
    static float DeltaTimeFunc() { return App().clock.DeltaTime(); }
    static float UnscaledDeltaTimeFunc() { return App().clock.UnscaledDeltaTime(); }
    static float FixedDeltaTimeFunc() { return Clock::kFixedStep; }
};

}  // namespace quorvex::core
