#pragma once

#include <string_view>

namespace quorvex::flow {

/// What is in front. The levels are loaded over the menu, which stays.
enum class GameStates { None, MainMenu, MainLevel, BonusLevel };

constexpr bool IsLevel(GameStates state) {
    return state == GameStates::MainLevel || state == GameStates::BonusLevel;
}

constexpr std::string_view NameOf(GameStates state) {
    switch (state) {
        case GameStates::MainMenu: return "MainMenu";
        case GameStates::MainLevel: return "MainLevel";
        case GameStates::BonusLevel: return "BonusLevel";
        case GameStates::None: break;
    }
    return "None";
}

}  // namespace quorvex::flow
