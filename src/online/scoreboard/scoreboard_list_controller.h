#pragma once

#include "online/scoreboard/scoreboard_record.h"
#include "online/standings/standings_list.h"

namespace quorvex::online {

/// Fades in a list of ScoreboardItems around the player's own, or shows an error text when there are none.
class ScoreboardListController : public Component {
public:
    struct Setup {
        Handle<StandingsList> list;
        Handle<CanvasGroup> canvasGroup;
        Handle<Node> errorText;
    };

    explicit ScoreboardListController(Setup setup) : parts(std::move(setup)) {}

    /// Shows nothing at all.
    virtual void Initialize();
    void Open(ScoreboardRecords rows);

private:
    void SetListItems(ScoreboardRecords rows);

    Setup parts;
};

}  // namespace quorvex::online
