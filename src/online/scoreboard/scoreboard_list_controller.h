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

    /// These three keep the scroll position, and the pinned row follows the player's. The first two throw
    /// std::out_of_range for rows that the list does not have.
    void InsertItems(int index, const ScoreboardRecords& rows);
    void RemoveItems(int index, int count);
    void SetListItems(ScoreboardRecords rows);

private:
    void RequireRows(int index, int count) const;
    void ShowItems();

    Setup parts;
    ScoreboardRecords items;
};

}  // namespace quorvex::online
