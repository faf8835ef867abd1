#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"

namespace quorvex::level_ui {

/// The rule by which lives come back: one for each whole period, counted from a date that outlasts the run.
struct LifeClock {
    static constexpr std::string_view LIFE_CURRENT_TIME_KEY = "last_time_life_given";

    /// Without a stored start, or with an unreadable one, the period starts now.
    static LifeClock LoadLastTimeLifeGiven(UtcTime now, std::chrono::seconds period);
    void SaveLifeCounter(UtcTime now) const;

    /// Moves the start past every period that has ended, and counts them.
    std::int64_t CatchUp(UtcTime now);
    /// Ends the period because a countdown has run out, whatever the calendar says.
    void Advance(UtcTime now);
    /// More than a period when the calendar was set back.
    std::chrono::seconds TimeLeft(UtcTime now) const;

    UtcTime periodStart;
    std::chrono::seconds period;
};

/// How many of the earned lives fit below the maximum.
int LivesThatFit(std::int64_t earned, std::int64_t held, int maximum);

}  // namespace quorvex::level_ui
