/*
 * Works out the money multiplier from the streak and a bought item, and shows it as a badge. The
 * item lives in two preferences, an expiry date and a factor. A purchase or a change of streak
 * raises an event, upon which the indicator works the multiplier out afresh.
 */
#include "level_ui/hud/money_indicator.h"

#include <cmath>

#include "core/localization/localize_me.h"
#include "level_ui/hud/timed_perk.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::level_ui {
namespace {

constexpr TimedPerk kMultiplierItem(MoneyIndicator::MONEY_MULT_EXPIRE_DATE_SAVE_KEY);
constexpr float kDefaultItemFactor = 1.1f;

struct Events {
    Event<float, float> multiplierBought;
};

}  // namespace

float MoneyIndicator::CurrentMoneyMultiplier() {
    const float fromStreak = menus::StreakSystemController::CurrentStreakPoint().moneyMultiplier;
    if (!CheckMoneyItemExist()) return fromStreak;
    const float fromItem = App().preferences.GetFloat(MONEY_MULT_AMOUNT_SAVE_KEY, kDefaultItemFactor);
    // A streak of 1.2 beats an item of 1.1 even while the item runs; with a streak of 1 the
    // running item gives 1.1.
    if (fromStreak >= fromItem) return fromStreak;
    if (kMultiplierItem.IsRunning()) return fromItem;
    // Without the date, later calls return at the first check. The factor stays stored.
    App().preferences.DeleteKey(MONEY_MULT_EXPIRE_DATE_SAVE_KEY);
    return fromStreak;
}

int MoneyIndicator::BonusPercent(float multiplier) {
    // Rounding matters: 1.15f lies just below 1.15, and cutting off the fraction would give 14
    // instead of 15.
    return static_cast<int>(std::lrint((multiplier - 1) * 100));
}

void MoneyIndicator::GiveMoneyMultiplierItemExpireDate(float factor, int minutes) {
    // Read before the new factor is stored, or an item still running would already report the new
    // one as the old.
    const float old = CurrentMoneyMultiplier();
    App().preferences.SetFloat(MONEY_MULT_AMOUNT_SAVE_KEY, factor);
    kMultiplierItem.Extend(std::chrono::minutes(minutes));
    OnMoneyMultiplierBuyedEvent().Raise(old, factor);
}

Event<float, float>& MoneyIndicator::OnMoneyMultiplierBuyedEvent() {
    return Slot<Events>().multiplierBought;
}

core::Currency& MoneyIndicator::Currency() const {
    return core::PlayerData::EncryptedDataContainerInstance().Money;
}

void MoneyIndicator::OnCreate() {
    auto& record = core::PlayerData::EncryptedDataContainerInstance();
    record.OnCurrentStreakPointChangedEvent.Subscribe(*this, &MoneyIndicator::SetMultiplierEffects);
    OnMoneyMultiplierBuyedEvent().Subscribe(*this, &MoneyIndicator::SetMultiplierEffects);
}

void MoneyIndicator::OnEnable() {
    CurrencyIndicator::OnEnable();
    SetMultiplierEffects();
}

void MoneyIndicator::SetMultiplierEffects() {
    const float multiplier = CurrentMoneyMultiplier();
    EnableEffects(multiplier > 1);
    badge->SetActive(multiplier > 1);
    core::LocalizeMe::Show(*moneyMultiplierText, core::LocalizationContents::STREAK_BONUS_ICON,
                           BonusPercent(multiplier));
}

}  // namespace quorvex::level_ui
