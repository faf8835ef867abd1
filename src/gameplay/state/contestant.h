#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/config/constants.h"
#include "core/localization/letter.h"

namespace quorvex::gameplay {

class Avatar;

/// One of the three who take turns at the board. It lives as long as the level's state.
class Contestant {
public:
    Contestant(std::string name, Handle<gameplay::Avatar> avatar)
        : ContestantName(std::move(name)), Avatar(std::move(avatar)) {}
    Contestant(const Contestant&) = delete;
    Contestant& operator=(const Contestant&) = delete;
    virtual ~Contestant() = default;

    virtual bool IsPlayer() const = 0;

    /// Won in this level.
    int CurrentMoney() const { return money; }
    void AddMoney(int amount) { money += amount; }
    void SetMoney(int amount) { money = amount; }

    int VowelBoughtCount() const { return vowelsBought; }
    void IncreaseVowelBoughtCount(int amount) { vowelsBought = std::clamp(vowelsBought + amount, 0, kPriceRises); }
    /// The price of this contestant's next vowel.
    int BUY_VOWEL_COST() const { return core::Constants::BUY_VOWEL_COST() * (vowelsBought + 1); }

    const std::string ContestantName;
    const Handle<gameplay::Avatar> Avatar;
    /// One entry for each cell that this contestant opened.
    std::vector<core::Letter> RevealedLetters;

private:
    static constexpr int kPriceRises = 2;

    int money = 0, vowelsBought = 0;
};

/// The human contestant.
class Player final : public Contestant {
public:
    using Contestant::Contestant;

    bool IsPlayer() const override { return true; }
};

}  // namespace quorvex::gameplay
