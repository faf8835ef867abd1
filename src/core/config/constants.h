#pragma once

#include <chrono>
#include <utility>

#include "core/config/tunables.h"
#include "engine/engine.h"

namespace quorvex::core {

/// The game's tuning values. Fixed ones are constants. Tunables are calls, such as `Constants::MAX_LIFE()`: see
/// tunables.h. They change without notice when a fetch succeeds, so read one at the moment it is needed.
class Constants {
public:
    Constants() = delete;

    static constexpr const char* BUNDLOE_ID = "example.quorvex.game";
    static constexpr int CONTESTANT_COUNT = 3;
    static constexpr int BOARD_SOCKET_COUNT = 52;
    static constexpr std::chrono::milliseconds NAKAM_CHECK_CONNECTION_TIMEOUT{5000};
    /// Before the streak multiplier.
    static constexpr int BONUS_LEVEL_MONEY_REWARD = 2500;
    static constexpr int BONUS_LEVEL_GEM_REWARD = 10;
    static constexpr int INITIAL_BOOSTER_AMOUNT = 1;
    static constexpr int KEEP_STREAK_GEM_COST = 50;
    static constexpr int BUY_LIFE_GEM_COST = 50;
    static constexpr float BOT_EASY_GUESS_TRUE_MULTIPLIER = 10;
    static constexpr float BOT_REGULAR_GUESS_TRUE_MULTIPLIER = 20;
    static constexpr float BOT_DIFFICULT_GUESS_TRUE_MULTIPLIER = 30;
    static constexpr int BOOSTER_TUTORIAL_RIGHT = 3;

    static constexpr const char* SPLASH_SCENE_NAME = "Splash";
    static constexpr const char* MAIN_MENU_SCENE_NAME = "MainMenu";
    static constexpr const char* MAIN_LEVEL_SCENE_NAME = "MainLevel";
    static constexpr const char* BONUS_LEVEL_SCENE_NAME = "BonusLevel";

#define QUORVEX_GETTER(Type, NAME, fallback, check, source) \
    static Type NAME() { return RCValues().NAME; }
    QUORVEX_TUNABLES(QUORVEX_GETTER)
#undef QUORVEX_GETTER

    static const TunableValues& RCValues() { return Slot<TunableValues>(); }
    /// Replaces every tunable at once. The caller has checked the values.
    static void SetRCValues(TunableValues values) { Slot<TunableValues>() = std::move(values); }
};

}  // namespace quorvex::core
