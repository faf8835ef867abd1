#pragma once

#include <array>
#include <functional>

#include "online/league/league_prize.h"
#include "online/league/league_records.h"
#include "online/standings/standings_row.h"

namespace quorvex::online {

/// A row of the league's standings: it adds the streak, the trophies and the rank's prize.
class LeaguePanelPlayerRow final : public Component {
public:
    struct RewardBox {
        const Sprite* sprite = nullptr;
        float scale = 1;
    };

    struct Setup {
        Handle<StandingsRow> row;
        Handle<Label> playerStreakPoint, playerTrophyCount;
        Handle<Node> playerTrophyObject, topTenIconImage, prizePopupPositionReference;
        /// For the first three ranks, and then for every other with a prize.
        std::array<RewardBox, 4> rewardBoxes;
    };

    explicit LeaguePanelPlayerRow(Setup setup) : parts(std::move(setup)) {}

    void Init(const CustomLeagueRecord& record, int tier);
    /// Takes only the rank and the score from the record: the rest is fresher on this device.
    void InitAsThisPlayer(CustomLeagueRecord record, int tier);

    /// Given the point of the world at which to show the prize. May be empty.
    std::function<void(Vec2, const LeaguePrize::Prizes&)> onPressRewardButton;

private:
    void OnCreate() override;
    void DisplayReward() const;

    Setup parts;
    LeaguePrize::Prizes prize;
};

}  // namespace quorvex::online
