/*
 * Lives come back by two paths. On enabling, Regenerate settles the periods that ended since the
 * stored start, and from then on the countdown calls OnPeriodEnded for one life at a time. Both go
 * through the stored clock and IncreaseLife, so they share one date and one limit. Unlimited lives
 * rest on a stored date of their own, and SetUnlimitedLife switches the icon, texts and timer to
 * match it.
 */
#include "level_ui/hud/life_indicator.h"

#include <algorithm>
#include <limits>

#include "core/config/constants.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/life_clock.h"
#include "level_ui/hud/timed_perk.h"

namespace quorvex::level_ui {
namespace {

using core::Constants;

constexpr TimedPerk kUnlimitedLife(LifeIndicator::UNLIMITED_LIFE_EXPIRE_DATE_TIME_DATA_KEY);

struct Events {
    Event<> unlimitedLifeGiven;
};

LifeClock StoredClock() {
    const std::chrono::seconds period(Constants::TOTAL_SECONDS_FOR_ONE_LIFE());
    return LifeClock::LoadLastTimeLifeGiven(App().clock.UtcNow(), period);
}

int TimerSeconds(std::chrono::seconds time) {
    // A calendar set far back can leave more seconds than an int holds, so the value stops at the
    // largest int instead of wrapping.
    return static_cast<int>(std::min<std::int64_t>(time.count(), std::numeric_limits<int>::max()));
}

}  // namespace

bool LifeIndicator::CheckUnlimitedLife() {
    return kUnlimitedLife.IsRunning();
}

void LifeIndicator::GiveUnlimitedLifeExpireDate(int minutes) {
    kUnlimitedLife.Extend(std::chrono::minutes(minutes));
    // Raised after the date is stored, because the listeners read it again through
    // CheckUnlimitedLife.
    Slot<Events>().unlimitedLifeGiven.Raise();
}

core::Currency& LifeIndicator::Currency() const {
    return core::PlayerData::EncryptedDataContainerInstance().Life;
}

void LifeIndicator::DebugTimer(int seconds) {
    parts.commonTimer->StartTimer(seconds, {}, true, Constants::TOTAL_SECONDS_FOR_ONE_LIFE());
}

void LifeIndicator::OnCreate() {
    Slot<Events>().unlimitedLifeGiven.Subscribe(*this, [this] { SetUnlimitedLife(CheckUnlimitedLife()); });
}

void LifeIndicator::OnEnable() {
    CurrencyIndicator::OnEnable();
    SetUnlimitedLife(CheckUnlimitedLife());
    Regenerate();
}

void LifeIndicator::SetText() {
    // Whether the lives are full goes by the real amount, while the number shown is the displayed
    // one.
    const bool full = Currency().Amount() >= Constants::MAX_LIFE();
    currencyText->SetText(std::to_string(Currency().FakeAmount()));
    parts.fullText->SetActive(full && !unlimitedLife);
    parts.timerText->SetActive(!full && !unlimitedLife);
    parts.commonTimer->ShowTime();
}

void LifeIndicator::Regenerate() {
    const UtcTime now = App().clock.UtcNow();
    LifeClock clock = StoredClock();
    IncreaseLife(clock.CatchUp(now));
    // CatchUp has moved the start past the periods just granted. Saving it keeps the next enabling
    // from granting them again.
    clock.SaveLifeCounter(now);
    StartCountdown(clock.TimeLeft(now));

    // The lives earned while the counter was away are held back until their hearts arrive.
    core::Currency& lives = Currency();
    lives.SetAmount(std::min<std::int64_t>(lives.Amount(), Constants::MAX_LIFE()));
    lives.EqualizeFakeToReal();
    SetText();
}

void LifeIndicator::StartCountdown(std::chrono::seconds first) {
    parts.commonTimer->StartTimer(TimerSeconds(first), WhileAlive(*this, [this] { OnPeriodEnded(); }), true,
                                  Constants::TOTAL_SECONDS_FOR_ONE_LIFE());
}

void LifeIndicator::OnPeriodEnded() {
    const UtcTime now = App().clock.UtcNow();
    // At the maximum this adds nothing, yet the clock still moves on, so no periods pile up while
    // the lives are full.
    IncreaseLife(1);
    LifeClock clock = StoredClock();
    clock.Advance(now);
    clock.SaveLifeCounter(now);
}

void LifeIndicator::IncreaseLife(std::int64_t earned) {
    const int lives = LivesThatFit(earned, Currency().Amount(), Constants::MAX_LIFE());
    LogWarning("IncreasingLife: {}", lives);
    if (lives == 0) return;
    CurrencyAnimator::AnimateLife(lives, 1, App().screen.Stage().Center());
    // The clock is stored in this frame, so the lives that it paid for must be too.
    core::EncryptedSaveLoadManager::SavePlayerData();
}

void LifeIndicator::SetUnlimitedLife(bool on) {
    // Set before SetText, which reads it to choose between the full text and the countdown.
    unlimitedLife = on;
    currencyIcon->sprite = on ? parts.unlimitedHartSprite : parts.heartSprite;
    currencyText->SetActive(!on);
    parts.unlimitedLifeTimer->SetActive(on);
    EnableEffects(on);
    SetText();
    if (on) {
        // The time left is rounded up, so 9.2 s start a timer of 10 and it does not end ahead of
        // the stored date.
        parts.unlimitedLifeTimer->StartTimer(TimerSeconds(kUnlimitedLife.TimeLeft()),
                                             WhileAlive(*this, [this] { SetUnlimitedLife(false); }));
    }
}

}  // namespace quorvex::level_ui
