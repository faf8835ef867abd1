#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/config/json_tunables.h"

// Every remotely tunable value, described once. A new row gives `Constants::NAME()`, its cache and its remote key.
// The columns: type, name, compiled default, the check that a remote value must pass, and where the value comes from.
// clang-format off
#define QUORVEX_TUNABLES(ROW) \
    ROW(int,  INITIAL_MONEY,                        50,    NotNegative(),     Fetched()) \
    ROW(int,  INITIAL_GEM,                          30,    NotNegative(),     Fetched()) \
    ROW(int,  INITIAL_LIVES,                        3,     Between(0, 10000), Fetched()) \
    ROW(int,  BUY_VOWEL_COST,                       2500,  NotNegative(),     Fetched()) \
    ROW(int,  BONUS_LEVEL_PRICE,                    500,   NotNegative(),     Fetched()) \
    ROW(int,  BONUS_LEVEL_INTERVAL,                 3,     NotNegative(),     Fetched()) \
    ROW(int,  INITIATE_LEADERBOARD_MONEY_THRESHOLD, 25000, NotNegative(),     Fetched()) \
    ROW(int,  TWEEN_ACCELERATE_MULTIPLIER,          5,     Between(1, 100),   Fetched()) \
    ROW(int,  TOTAL_SECONDS_FOR_ONE_LIFE,           1800,  Positive(),        Fetched()) \
    ROW(int,  MAX_LIFE,                             5,     Between(1, 10000), Fetched()) \
    ROW(int,  NOTIFICATION_CONSENT_LEVEL,           6,     NotNegative(),     CacheOnly()) \
    ROW(int,  BACK_FROM_SHOP_REWARDED_GEM,          10,    Between(0, 10000), Fetched()) \
    ROW(int,  NAKAMA_LEADERBOARD_GETTER_CAP,        30,    NotNegative(),     Fetched()) \
    ROW(int,  BANNER_OFFSET,                        185,   Between(0, 600),   FetchedAs("NOTCH_OFFSET")) \
    ROW(int,  BANNER_OFFSET_IOS,                    185,   Between(0, 600),   Fetched()) \
    ROW(int,  RATE_US_LEVEL_COUNT_1_AND,            4,     NotNegative(),     Fetched()) \
    ROW(int,  RATE_US_LEVEL_COUNT_1_IOS,            4,     NotNegative(),     CacheOnly()) \
    ROW(int,  RATE_US_LEVEL_COUNT_2_AND,            10,    NotNegative(),     Fetched()) \
    ROW(int,  RATE_US_LEVEL_COUNT_2_IOS,            10,    NotNegative(),     CacheOnly()) \
    ROW(int,  RATE_US_LEVEL_COUNT_3_AND,            20,    NotNegative(),     Fetched()) \
    ROW(int,  RATE_US_LEVEL_COUNT_3_IOS,            20,    NotNegative(),     CacheOnly()) \
    ROW(int,  FIRST_INTERSTITIAL_LEVEL_AND,         5,     NotNegative(),     Fetched()) \
    ROW(int,  FIRST_INTERSTITIAL_LEVEL_IOS,         5,     NotNegative(),     CacheOnly()) \
    ROW(int,  SHOW_CROSS_PROMO_RATIO,               100,   Between(0, 100),   Fetched()) \
    ROW(int,  SHOW_CROSS_PROMO_AFTER_LEVEL,         3,     NotNegative(),     Fetched()) \
    ROW(int,  SHOW_CROSS_PROMO_EVERY_X_LEVEL,       1,     Positive(),        Fetched()) \
    ROW(int,  DURATION_REQUIRED_PER_LEVEL,          60,    NotNegative(),     Fetched()) \
    ROW(int,  BANKRUPT_SAVE_GEM_COST,               50,    NotNegative(),     Fetched()) \
    ROW(int,  INTERSTITIAL_CAP_IN_SECONDS,          120,   NotNegative(),     Fetched()) \
    ROW(int,  INTERSTITIAL_CAP_IN_SECONDS_IOS,      120,   NotNegative(),     Fetched()) \
    ROW(bool, OPEN_ADS_USE_ON_RESUME,               true,  AnyFlag,           Fetched()) \
    ROW(bool, OPEN_ADS_USE_ON_START,                false, AnyFlag,           Fetched()) \
    ROW(int,  OPEN_ADS_CAP,                         150,   NotNegative(),     Fetched()) \
    ROW(std::string, SOCIAL_MEDIA_URL,           SocialMediaUrls().ToJson(), SocialMediaUrls::Parse, Fetched()) \
    ROW(std::string, BOOSTER_VALUES,             BoosterValues().ToJson(),   BoosterValues::Parse,   Fetched()) \
    ROW(std::string, STREAK_LOSE_FALLBACK_LEVEL, StreakFallbacks().ToJson(), StreakFallbacks::Parse, Fetched())
// clang-format on

namespace quorvex::core {

/// A value for each tunable; the compiled defaults to begin with.
struct TunableValues {
#define QUORVEX_FIELD(Type, NAME, fallback, check, source) Type NAME = fallback;
    QUORVEX_TUNABLES(QUORVEX_FIELD)
#undef QUORVEX_FIELD

    bool operator==(const TunableValues&) const = default;
};

/// One row of the table.
template <typename T>
struct Tunable {
    /// The key is that of the remote configuration and of the cached copy.
    std::string_view name, key;
    bool fetched;
    T TunableValues::*field;
    T defaultValue;
    /// Throws for a value that the game cannot run on.
    std::function<void(const T&)> check;
};

using AnyTunable = std::variant<Tunable<int>, Tunable<bool>, Tunable<std::string>>;

std::vector<AnyTunable> AllTunables();

}  // namespace quorvex::core
