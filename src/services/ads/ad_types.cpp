/*
 * Turns ad enumerators into text by using their numeric value as an index into a name table, so
 * each table must keep the order of its enum. A value past the end of the table makes at() throw
 * std::out_of_range.
 */
#include "services/ads/ad_types.h"

#include <array>

namespace quorvex::services {

// The returned view points at a string literal and so stays valid for the whole run.
std::string_view NameOf(InterstitialAdType type) {
    constexpr std::array kNames{"main_level_in", "main_level_end", "bonus_level_in", "bonus_level_end"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(RewardedAdType type) {
    constexpr std::array kNames{"BankruptSkipturnPopup",      "BonusLevelRetryPopup", "BoosterShopPopUp",
                                "NoStreakDecreaseOfferPopup", "BackFromShopPopup",    "BonusLevelOfferPopup",
                                "NotEnoughGemPopup",          "NotEnoughLifePopup",   "DoubleStreakPrize"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(InitState state) {
    constexpr std::array kNames{"NotInitialized", "Initializing", "Initialized"};
    return kNames.at(static_cast<std::size_t>(state));
}

}  // namespace quorvex::services
