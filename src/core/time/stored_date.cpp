/*
 * Writes a UTC time as fixed-width text, reads it back, and keeps such texts in the preferences.
 * Writing clamps to the years 1 to 9999, so four digits suffice and the result can be read again.
 * Reading checks the shape first and the ranges second.
 */
#include "core/time/stored_date.h"

#include <algorithm>

#include "core/extensions/text_parsing.h"

namespace quorvex::core {
namespace {

using namespace std::chrono;

// A 0 stands for any digit; every other character must match itself, and the length must be equal.
constexpr std::string_view kShape = "0000-00-00T00:00:00";
constexpr UtcTime kEarliest = sys_days(year(1) / 1 / 1);
constexpr UtcTime kLatest = sys_days(year(10000) / 1 / 1) - 1s;

bool HasShape(std::string_view text) {
    return std::ranges::equal(text, kShape, [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    });
}

}  // namespace

std::string FormatStoredDate(UtcTime time) {
    // Flooring goes towards the past even before 1970: half a second before the epoch gives
    // 23:59:59 of the previous day.
    const auto moment = floor<seconds>(std::clamp(time, kEarliest, kLatest));
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss clock(moment - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<UtcTime> ParseStoredDate(std::string_view text) {
    if (!HasShape(text)) return std::nullopt;
    // HasShape must pass first, as it guarantees digits at these positions. In
    // "2026-03-02T09:00:00", field(5) is 3 and field(11) is 9.
    const auto field = [&](std::size_t at, std::size_t digits = 2) {
        return ParseNumber<int>(text.substr(at, digits));
    };
    const year_month_day date = year(field(0, 4)) / field(5) / field(8);
    const hours hour(field(11));
    const minutes minute(field(14));
    const seconds second(field(17));
    // The shape alone would admit 2026-02-30 or 25:00:00.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    return sys_days(date) + hour + minute + second;
}

void SaveStoredDate(std::string_view key, UtcTime time) {
    App().preferences.SetString(key, FormatStoredDate(time));
}

std::optional<UtcTime> LoadStoredDate(std::string_view key) {
    // Asking for the key first separates a missing entry from an empty text, which counts as
    // unreadable.
    if (!App().preferences.HasKey(key)) return std::nullopt;
    const std::string text = App().preferences.GetString(key);
    const auto date = ParseStoredDate(text);
    if (!date) {
        LogError("The saved date \"{}\" is unreadable (\"{}\") and is dropped.", key, text);
        App().preferences.DeleteKey(key);
    }
    return date;
}

}  // namespace quorvex::core
