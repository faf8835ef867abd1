#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quorvex::core {

/// One kind of booster: its prices, and how many of it the player owns.
class Booster {
public:
    /// The hammer, the second chance and the lucky spin.
    enum class BoosterType { Hint, Time, FreeGuess };
    static constexpr std::array kTypes = {BoosterType::Hint, BoosterType::Time, BoosterType::FreeGuess};

    Booster(BoosterType type, int priceOfOne, int priceOfThree, int owned)
        : boosterType(type), gemCost(priceOfOne), gemCost3x(priceOfThree), ownedCount(owned) {}

    /// Saves the new count and raises OnAmountChanged.
    void AddBooster(int amount);
    /// Saves `amount` more at once, which the count takes in one at a time with Arrive: a flight only delays the
    /// number on display.
    void AddBoosterArriving(int amount);
    void Arrive();
    /// Runs the effect and takes one; without an effect nothing happens. The caller checks that one is owned.
    void Use(std::string levelId);

    /// After every use of any booster, with the level's id.
    static Event<BoosterType, std::string>& OnUsed();

    BoosterType boosterType;
    int gemCost, gemCost3x, ownedCount;
    /// What using it does, installed for as long as a level runs.
    std::function<void()> effect;
    Event<> OnAmountChanged;

private:
    /// Saved already, and not counted yet.
    int arriving = 0;
};

/// Also the preference key of the owned count.
std::string_view NameOf(Booster::BoosterType type);

}  // namespace quorvex::core
