#pragma once

#include <functional>

#include "online/scoreboard/clicking_button.h"
#include "online/scoreboard/scoreboard_record.h"
#include "online/standings/standings_row.h"

namespace quorvex::online {

/// A row of a tournament or a leaderboard. Only the player's own can be pressed, and opens the profile editor.
class ScoreboardItem final : public ClickingButton {
public:
    struct Setup {
        Handle<StandingsRow> row;
        std::function<void()> onProfileSaved;
        /// Optional: the gift box of a rank, or null.
        std::function<const Sprite*(int rank)> findGiftBox;
    };

    explicit ScoreboardItem(Setup setup) : parts(std::move(setup)) {}

    void Initialize(const ScoreboardRecord& record, bool isCurrentUser);

private:
    void Act() override;

    Setup parts;
};

}  // namespace quorvex::online
