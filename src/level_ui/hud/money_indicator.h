#pragma once

#include <string_view>

#include "level_ui/hud/currency_indicator.h"

namespace quorvex::level_ui {

/// The player's money, with a badge while winnings are multiplied. The multiplier's rules are static and need no scene.
class MoneyIndicator final : public CurrencyIndicator {
public:
    static constexpr std::string_view MONEY_MULT_EXPIRE_DATE_SAVE_KEY = "moneyMultiplierFromItem";
    static constexpr std::string_view MONEY_MULT_AMOUNT_SAVE_KEY = "_moneyMultiplierFromItem";

    struct Setup {
        CurrencyIndicator::Setup indicator;
        Handle<Node> badge;
        Handle<Label> moneyMultiplierText;
    };

    explicit MoneyIndicator(Setup setup)
        : CurrencyIndicator(std::move(setup.indicator)),
          badge(std::move(setup.badge)),
          moneyMultiplierText(std::move(setup.moneyMultiplierText)) {}

    /// The streak's, or a bought one while that runs and is larger.
    static float CurrentMoneyMultiplier();
    /// 10 for a multiplier of 1.1. Halves go to the even neighbour.
    static int BonusPercent(float multiplier);
    static bool CheckMoneyItemExist() { return App().preferences.HasKey(MONEY_MULT_EXPIRE_DATE_SAVE_KEY); }
    /// The minutes are added to those that are left.
    static void GiveMoneyMultiplierItemExpireDate(float factor, int minutes);
    /// The multiplier before the purchase, and the bought one.
    static Event<float, float>& OnMoneyMultiplierBuyedEvent();

    core::Currency& Currency() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetMultiplierEffects();

    Handle<Node> badge;
    Handle<Label> moneyMultiplierText;
};

}  // namespace quorvex::level_ui
