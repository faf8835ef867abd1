#pragma once

#include <vector>

#include "online/leaderboard/leaderboard_podium_item.h"

namespace quorvex::online {

/// Brings the best players onto the podium, the winner last.
class LeaderboardPodiumController final : public Component {
public:
    struct Setup {
        /// First place first.
        std::vector<Handle<LeaderboardPodiumItem>> leaderboardPodiumItems;
        Handle<Node> errorText;
    };

    explicit LeaderboardPodiumController(Setup setup) : parts(std::move(setup)) {}

    /// Shows nobody.
    void Initialize();
    /// A place that has no row comes on with what it showed last.
    void Open(const ScoreboardRecords& rows);

private:
    Setup parts;
};

}  // namespace quorvex::online
