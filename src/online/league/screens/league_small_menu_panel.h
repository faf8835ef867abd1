#pragma once

#include <optional>
#include <string>

#include "online/league/league_panel_top_label.h"
#include "online/league/league_records.h"
#include "online/league/screens/league_clock.h"
#include "online/waiting/waiting_overlay.h"

namespace quorvex::online {

/// The home page's league bar: the tier, the rank and the season's clock, or one line on why there is no standing.
class LeagueSmallMenuPanel final : public Component {
public:
    struct Setup {
        /// All of the bar. It stays inactive while the league is locked.
        Handle<Node> panel;
        Handle<Button> barBGButton;
        Handle<LeaguePanelTopLabel> tierBadge;
        Handle<Label> descriptionText;
        /// The text's width beside the clock, and without it.
        float narrowTextWidth = 0, wideTextWidth = 0;
        Handle<Node> upArrow, downArrow;
        Handle<LeagueClock> clock;
        LeagueLoadingScreen leagueLoadingScreen;
    };

    explicit LeagueSmallMenuPanel(Setup setup) : parts(std::move(setup)) {}

    /// Gives false at once while the bar is busy with another refresh.
    Task<bool> SetPanel(bool force);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void Refresh();
    void ShowState() const;
    void ShowStanding(int tier) const;
    void ShowLine(std::string_view text, bool withClock) const;

    Setup parts;
    std::optional<SeasonStatus> currentSeasonStatus;
    std::optional<PreviousLeagueResult> previousLeagueResult;
    /// Until the first frame the coordinator may not exist.
    bool sceneIsReady = false;
    bool settingPanel = false;
};

}  // namespace quorvex::online
