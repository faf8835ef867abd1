#pragma once

#include <string_view>

#include "core/ui/common_timer.h"
#include "level_ui/hud/currency_indicator.h"

namespace quorvex::level_ui {

/// The player's lives with the countdown to the next, or to the end of a time of unlimited lives. Each time that it is
/// enabled it grants the lives that have come back since the last.
class LifeIndicator final : public CurrencyIndicator {
public:
    static constexpr std::string_view UNLIMITED_LIFE_EXPIRE_DATE_TIME_DATA_KEY = "unlimited_life_expire";

    struct Setup {
        CurrencyIndicator::Setup indicator;
        /// It runs on while its text is hidden.
        Handle<core::CommonTimer> commonTimer;
        Handle<Label> timerText;
        /// Takes the countdown's place when no life is missing.
        Handle<Node> fullText;
        Handle<core::CommonTimer> unlimitedLifeTimer;
        const Sprite* heartSprite = nullptr;
        const Sprite* unlimitedHartSprite = nullptr;
    };

    explicit LifeIndicator(Setup setup) : CurrencyIndicator(setup.indicator), parts(std::move(setup)) {}

    /// By the stored date, so it needs no scene and is right while the indicator is hidden.
    static bool CheckUnlimitedLife();
    /// The minutes are added to those that are left.
    static void GiveUnlimitedLifeExpireDate(int minutes);

    core::Currency& Currency() const override;
    /// For development: restarts the countdown, which then grants nothing.
    void DebugTimer(int seconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetText() override;

    void Regenerate();
    void StartCountdown(std::chrono::seconds first);
    void OnPeriodEnded();
    void IncreaseLife(std::int64_t earned);
    void SetUnlimitedLife(bool on);

    Setup parts;
    bool unlimitedLife = false;
};

}  // namespace quorvex::level_ui
