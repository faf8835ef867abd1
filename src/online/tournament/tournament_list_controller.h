#pragma once

#include "online/scoreboard/scoreboard_list_controller.h"
#include "online/tournament/tournament_timer.h"

namespace quorvex::online {

/// A scoreboard's list with a countdown: to the tournament's end, or, over a waiting text, to the start of the next.
class TournamentListController final : public ScoreboardListController {
public:
    struct Setup {
        ScoreboardListController::Setup list;
        Handle<Node> waitText;
        Handle<TournamentTimer> tournamentTimer;
    };

    explicit TournamentListController(Setup setup)
        : ScoreboardListController(std::move(setup.list)),
          waitText(std::move(setup.waitText)),
          tournamentTimer(std::move(setup.tournamentTimer)) {}

    void Initialize() override;
    void Open(ScoreboardRecords rows, int seconds);
    void Wait(int seconds) const;

private:
    Handle<Node> waitText;
    Handle<TournamentTimer> tournamentTimer;
};

}  // namespace quorvex::online
