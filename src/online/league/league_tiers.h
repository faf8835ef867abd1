#pragma once

#include <array>
#include <string_view>

namespace quorvex::online {

/// The numbers are stored and travel to the backend. There is no tier 0.
enum class LeagueTiers {
    Bronze_I = 1,
    Bronze_II,
    Bronze_III,
    Silver_I,
    Silver_II,
    Silver_III,
    Gold_I,
    Gold_II,
    Gold_III,
    Diamond_I,
    Diamond_II,
    Diamond_III,
    Legendary,
};

enum class LeagueTierGroups { Bronze, Silver, Gold, Diamond, Legendary };

constexpr bool IsLeagueTier(int tier) {
    return tier >= static_cast<int>(LeagueTiers::Bronze_I) && tier <= static_cast<int>(LeagueTiers::Legendary);
}

/// A number that is no tier counts as bronze.
constexpr LeagueTierGroups LeagueTierToGroup(int tier) {
    constexpr int kTiersInGroup = 3;
    return IsLeagueTier(tier) ? static_cast<LeagueTierGroups>((tier - 1) / kTiersInGroup) : LeagueTierGroups::Bronze;
}

/// A number that is no tier is named as the lowest.
constexpr std::string_view LeagueName(int tier) {
    constexpr std::array kLeagueNames = {"Bronze-I",   "Bronze-II",   "Bronze-III", "Silver-I", "Silver-II",
                                         "Silver-III", "Gold-I",      "Gold-II",    "Gold-III", "Diamond-I",
                                         "Diamond-II", "Diamond-III", "Legendary"};
    return kLeagueNames[IsLeagueTier(tier) ? tier - 1 : 0];
}

}  // namespace quorvex::online
