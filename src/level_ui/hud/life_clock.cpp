/*
 * Keeps the regeneration of lives as a single stored start date, from which the ended periods and
 * the time left are worked out. A caller loads the clock, moves the start with CatchUp or Advance,
 * and saves it again; without the save the same periods would be counted once more.
 */
#include "level_ui/hud/life_clock.h"

#include <algorithm>

#include "core/time/stored_date.h"

namespace quorvex::level_ui {
namespace {

using std::chrono::seconds;

constexpr std::string_view kSeparator = "___";

}  // namespace

LifeClock LifeClock::LoadLastTimeLifeGiven(UtcTime now, seconds period) {
    const std::string stored = App().preferences.GetString(LIFE_CURRENT_TIME_KEY);
    const std::size_t separator = stored.find(kSeparator);
    const auto start =
        separator == std::string::npos ? std::nullopt : core::ParseStoredDate(stored.substr(0, separator));
    if (!start && !stored.empty())
        LogError("The preference \"{}\" is unreadable and is ignored", LIFE_CURRENT_TIME_KEY);
    return {start.value_or(std::chrono::floor<seconds>(now)), period};
}

void LifeClock::SaveLifeCounter(UtcTime now) const {
    // The seconds after the separator are written along, but loading reads the date alone.
    App().preferences.SetString(LIFE_CURRENT_TIME_KEY, fmt::format("{}{}{}", core::FormatStoredDate(periodStart),
                                                                   kSeparator, TimeLeft(now).count()));
}

std::int64_t LifeClock::CatchUp(UtcTime now) {
    // With a period of 1800 s and 4000 s gone, 2 periods end and 400 s stay on the clock. A start
    // in the future gives 0.
    const std::int64_t ended = std::max<std::int64_t>((now - periodStart) / period, 0);
    periodStart += ended * period;
    return ended;
}

void LifeClock::Advance(UtcTime now) {
    // A countdown that catches up after a pause runs out late, and the time since then already counts for the next
    // life.
    periodStart = std::min<UtcTime>(periodStart + period, std::chrono::floor<seconds>(now));
}

seconds LifeClock::TimeLeft(UtcTime now) const {
    return period - std::chrono::floor<seconds>(now - periodStart);
}

int LivesThatFit(std::int64_t earned, std::int64_t held, int maximum) {
    // Holding 7 of 5 gives 0, not -2.
    return static_cast<int>(std::max<std::int64_t>(std::min(earned, maximum - held), 0));
}

}  // namespace quorvex::level_ui
