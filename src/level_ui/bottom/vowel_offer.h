#pragma once

#include <optional>

#include "gameplay/state/contestant.h"

namespace quorvex::level_ui {

/// The other way to a vowel, for a contestant who is short of money.
struct VowelOffer {
    int moneyMissing = 0;
    int gemCost = 0;

    /// None for one who can pay.
    static std::optional<VowelOffer> For(const gameplay::Contestant& buyer) {
        constexpr int kFirstGemCost = 30, kGemCostRise = 10;
        const int missing = buyer.BUY_VOWEL_COST() - buyer.CurrentMoney();
        if (missing <= 0) return std::nullopt;
        return VowelOffer{missing, kFirstGemCost + kGemCostRise * buyer.VowelBoughtCount()};
    }

    bool operator==(const VowelOffer&) const = default;
};

}  // namespace quorvex::level_ui
