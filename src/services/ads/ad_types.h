/*
 * Gives the network adapters and their callers common terms for ad occasions, results, states and
 * payments.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorvex::services {

/// How a request for a rewarded ad ended. Only `Rewarded` entitles the caller to grant its reward.
enum class RewardedAdResult { NotInitialized, NotLoaded, Rewarded, Cancelled, FailedToDisplay, FailedToLoad };

// The values index the name table in NameOf, so a new enumerator needs its name at the same
// position there: bonus_level_in is 2 and finds the third name.
enum class InterstitialAdType { main_level_in, main_level_end, bonus_level_in, bonus_level_end };

enum class RewardedAdType {
    BankruptSkipturnPopup,
    BonusLevelRetryPopup,
    BoosterShopPopUp,
    NoStreakDecreaseOfferPopup,
    BackFromShopPopup,
    BonusLevelOfferPopup,
    NotEnoughGemPopup,
    NotEnoughLifePopup,
    DoubleStreakPrize
};

enum class InitState { NotInitialized, Initializing, Initialized };
// In AdSlot, Loading also covers the wait before a retry.
enum class LoadState { NotLoaded, Loading, Loaded };

struct AdValue {
    double amount = 0;
    std::string currencyCode;
};

using InterstitialCallback = std::function<void(bool shown)>;
using RewardedAdCallback = std::function<void(RewardedAdResult)>;

std::string_view NameOf(InterstitialAdType type);
std::string_view NameOf(RewardedAdType type);
std::string_view NameOf(InitState state);

}  // namespace quorvex::services
