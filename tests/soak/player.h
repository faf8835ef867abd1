#pragma once

#include <initializer_list>
#include <optional>

#include "gameplay/state/level_local_data.h"
#include "soak/glance.h"
#include "soak/handset.h"

namespace quorvex::gameplay {
class MainLevelController;
}

namespace quorvex::soak {

/// Someone who knows the answers and wants to get on, from wherever the game is. They use nothing but touches, the
/// back key and patience, and never give a level up or restart the game, so a stall cannot be walked around.
class Player {
public:
    Player(Handset& device, std::uint64_t seed) : handset(device), dice(seed) {}

    /// Does the next sensible thing, and waits a moment.
    void Move();
    /// Decides whether to win or lose from now on.
    void MakeUpMind() { wantsToWin = dice.Chance(65); }
    /// Whether the last move offered gems that the player did not have. Says so once.
    bool RanShortOfGems();

private:
    bool DealWithPopup(const Glance& glance);
    bool FollowHand(const Glance& glance);
    void UseMenu(const Glance& glance);
    void PlayMainLevel(const Glance& glance, gameplay::MainLevelController& controller);
    void TakeTurn(const Glance& glance);
    void PlayBonusLevel(const Glance& glance, const gameplay::LevelLocalData& level);
    void TypeAnswer(const Glance& glance, const gameplay::LevelLocalData& level);

    /// Taps the first of them that can be tapped.
    bool TapFirst(const Glance& glance, std::initializer_list<std::string_view> names);
    bool TapAny(const Glance& glance, const std::function<bool(Node&)>& fits);

    /// An offer paid with gems, as things stood before.
    struct Purchase {
        std::int64_t gems;
        std::size_t openPopups;
    };

    Handset& handset;
    Random dice;
    bool wantsToWin = true;
    std::optional<Purchase> purchase;
};

}  // namespace quorvex::soak
