#pragma once

#include <optional>

#include "online/league/league_claim.h"
#include "online/league/screens/league_claim_window.h"
#include "online/league/screens/league_clock.h"
#include "online/league/screens/league_promotion_demotion.h"
#include "online/standings/standings_list.h"
#include "online/waiting/waiting_overlay.h"

namespace quorvex::menus {
class CommonAvatar;
class TabPage;
}  // namespace quorvex::menus

namespace quorvex::online {

/// The League page. Whenever it opens it asks for a refresh, and then shows the running season's standings, a notice,
/// or a finished season under its claim window.
class LeaguePanel final : public Component {
public:
    struct Setup {
        Handle<menus::TabPage> tabPage;
        /// All that is on the page. It starts inactive.
        Handle<Node> panel;
        /// Of LeaguePanelPlayerRows.
        Handle<StandingsList> playerRows;
        Handle<LeaguePanelTopLabel> leaguePanelTopLabel;
        Handle<LeagueClock> leaguePanelClock;
        Handle<Label> descriptionText;
        Handle<LeaguePrizeWindow> leaguePrizeWindow;
        Handle<LeagueClaimWindow> claimWindow;
        Handle<LeaguePromotionDemotion> leaguePromotionRelegation;
        LeagueLoadingScreen leagueLoadingScreen;
        Handle<Button> backButton, avatarButton, infoButton;
        Handle<menus::CommonAvatar> commonAvatar;
    };

    explicit LeaguePanel(Setup setup) : parts(std::move(setup)) {}

    void On_Off_PanelShort(bool on, bool force);
    /// Gives false at once while the page is busy with another refresh or with a claim.
    Task<bool> OpenPanel(bool force);

private:
    void OnCreate() override;
    void BindButtons();
    void OnPreviousLeagueFoundEvent(const std::optional<PreviousLeagueResult>& result);
    void OnTimeTillNextTournamentFinishedEvent();
    void ShowOwnIdentity() const;

    void ShowRunningSeason();
    /// The claim window tells the outcome, unless it is given a failure to tell.
    void ShowFinishedSeason(std::optional<core::LocalizationContents> failure = {});
    void ShowNotice(core::LocalizationContents text) const;
    void SetPanel(Standings players, int tier);
    void FillRow(LeaguePanelPlayerRow& row, const CustomLeagueRecord& record, int tier) const;
    Task<> AskForNameAndAvatar(float delay);

    Task<> Claim(LeagueClaim claim);
    Task<> PlayOutcome(LeagueClaim claim);
    Task<> FlyPrize(LeaguePrize::Prizes prize);
    /// Open, and not sliding in or out.
    bool IsSettledOnScreen() const;

    Setup parts;
    std::optional<SeasonStatus> currentSeasonStatus;
    std::optional<PreviousLeagueResult> previousLeagueResult;
    bool processingPanel = false;
};

}  // namespace quorvex::online
