/*
 * Shows the week's gifts and pays out the one for today. The schedule decides which day is next
 * and when it is due, and this popup marks the units accordingly. A tap runs Claim, which gives
 * the reward, moves the schedule on, saves, and closes the popup a moment later.
 */
#include "menus/daily_gift/daily_gift_controller.h"

#include "core/player/encrypted_save_load_manager.h"
#include "core/time/stored_date.h"
#include "flow/levels/level_loader.h"
#include "menus/daily_gift/daily_gift_schedule.h"
#include "menus/daily_gift/daily_gift_unit.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {
namespace {

using Schedule = DailyGiftSchedule;

constexpr float kPopSeconds = 0.25f, kFadeSeconds = 0.5f, kGroundAlpha = 0.75f;
constexpr std::chrono::milliseconds kStayAfterClaim{1000};

}  // namespace

bool DailyGiftController::CheckDailyGift() {
    using core::FormatStoredDate;
    const UtcTime now = App().clock.UtcNow();
    const bool available = Schedule::IsDue(now);
    LogInfo(
        "==> CHECKING DAILY GIFT= CurrentTime: {}\n - LastDailyGiftReceiveDateTime: {}\n"
        " - minimumtimeTogiveGift: {} \n - NextGiftUnitIdx: {} \n - TotalMainLevelsPlayed: {}\n --> Gift available:{}",
        FormatStoredDate(now), FormatStoredDate(Schedule::LastDailyGiftReceiveDateTime(now)),
        FormatStoredDate(Schedule::DueTime(now)), Schedule::NextGiftUnitIdx(),
        flow::LevelLoader::TotalMainLevelsPlayed(), available ? "True" : "False");
    return available;
}

bool DailyGiftController::ADD_DAY() {
    const UtcTime last = Schedule::LastDailyGiftReceiveDateTime(App().clock.UtcNow());
    // Moves the last claim back instead of the clock: one made today at 10:00 counts as made
    // yesterday at 10:00.
    Schedule::SetLastDailyGiftReceiveDateTime(last - std::chrono::days(1));
    return CheckDailyGift();
}

void DailyGiftController::OnAwake() {
    OpenOn(PopUpGroup::ShowDailyGiftPopup());
    CloseOn(*parts.closeButton);
    for (const auto& unit : parts.giftUnits) OnPress(unit->GiftButton(), [this, unit] { Claim(*unit); });
}

void DailyGiftController::PopUpPage() {
    // Showing the popup is enough to end the short first wait; from here on DueTime adds a full
    // day.
    Schedule::MarkShown();
    ScaleIn(kPopSeconds);
    FadeGround(kGroundAlpha);
    const int today = Schedule::NextGiftUnitIdx();
    for (const auto& unit : parts.giftUnits) {
        // On day 3, units 1 and 2 are passed true and the later ones false.
        unit->DayIdx() == today ? unit->ActivateUnit() : unit->CheckmarkUnit(unit->DayIdx() < today);
    }
}

void DailyGiftController::ClosePanel() {
    // Stops the delayed close, so that it cannot call Close again after the player has used the
    // button.
    closing.Stop();
    FadeGround(0);
    ScaleOut(kPopSeconds);
}

void DailyGiftController::Claim(DailyGiftUnit& unit) {
    MarkPaid();
    unit.GiveReward();
    Schedule::Claim(App().clock.UtcNow());
    core::EncryptedSaveLoadManager::SavePlayerData();  // In the same commit as the claim.
    // Puts the ground one index before the claimed unit; max keeps the index from falling below 0.
    parts.bgImage->GetNode().SetSiblingIndex(std::max(unit.GetNode().SiblingIndex() - 1, 0));
    closing = StartTask(CloseAfterFlight());
}

Task<> DailyGiftController::CloseAfterFlight() {
    co_await Delay(kStayAfterClaim);
    Close();
}

void DailyGiftController::FadeGround(float alpha) {
    // Undoes the move that Claim made, so the ground lies behind the units again.
    parts.bgImage->GetNode().SetSiblingIndex(0);
    KillTweens(*parts.bgImage);
    tween::Fade(*parts.bgImage, alpha, kFadeSeconds);
}

}  // namespace quorvex::menus
