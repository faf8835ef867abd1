/*
 * Keeps the day of the next gift and the time of the last claim in storage, and derives from them
 * when a gift is due.
 */
#include "menus/daily_gift/daily_gift_schedule.h"

#include <array>

#include "core/time/stored_date.h"

namespace quorvex::menus {
namespace {

constexpr std::string_view kNextDayKey = "next_daily_gift_idx", kLastClaimKey = "last_daily_gift_dt";
constexpr std::chrono::minutes kFirstWait{30}, kWait = std::chrono::days(1);

constexpr std::array<Gift, DailyGiftSchedule::kDays> kGifts{
    {{0, 500}, {50, 0}, {0, 1000}, {75, 0}, {0, 1500}, {100, 0}, {150, 2000}}};

}  // namespace

Gift DailyGiftSchedule::GiftOf(int day) {
    // Days count from 1; a day outside the table throws.
    return kGifts.at(day - 1);
}

// A day outside the week would leave nothing to tap, and so could never be left.
int DailyGiftSchedule::NextGiftUnitIdx() {
    const int day = App().preferences.GetInt(kNextDayKey, 1);
    return day >= 1 && day <= kDays ? day : 1;
}

UtcTime DailyGiftSchedule::LastDailyGiftReceiveDateTime(UtcTime now) {
    if (const auto stored = core::LoadStoredDate(kLastClaimKey)) return *stored;
    // The first query stores the present time, so the wait starts there and not anew with each
    // call.
    SetLastDailyGiftReceiveDateTime(now);
    return now;
}

void DailyGiftSchedule::SetLastDailyGiftReceiveDateTime(UtcTime time) {
    core::SaveStoredDate(kLastClaimKey, time);
}

UtcTime DailyGiftSchedule::DueTime(UtcTime now) {
    // Half an hour until the popup has been shown once, then a day.
    return LastDailyGiftReceiveDateTime(now) + (App().preferences.HasKey(FIRST_REWARD_GIVEN_KEY) ? kWait : kFirstWait);
}

void DailyGiftSchedule::MarkShown() {
    App().preferences.SetInt(FIRST_REWARD_GIVEN_KEY, 1);
}

void DailyGiftSchedule::Claim(UtcTime now) {
    SetLastDailyGiftReceiveDateTime(now);
    // Day 3 leads to 3 % 7 + 1 = 4, and day 7 back to 1.
    App().preferences.SetInt(kNextDayKey, NextGiftUnitIdx() % kDays + 1);
}

}  // namespace quorvex::menus
