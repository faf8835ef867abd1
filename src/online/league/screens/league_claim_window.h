#pragma once

#include <functional>

#include "core/localization/localization_contents.h"
#include "online/league/league_panel_top_label.h"
#include "online/league/screens/league_panel_player_row.h"
#include "online/league/screens/league_prize_window.h"

namespace quorvex::online {

/// Tells the player how a finished season went, until its button is pressed.
class LeagueClaimWindow final : public Component {
public:
    struct Setup {
        Handle<LeaguePanelTopLabel> tierBadge;
        Handle<LeaguePanelPlayerRow> playerRow;
        Handle<Button> claimButton;
        Handle<Label> claimButtonText, description;
        Handle<LeaguePrizeWindow> prizeWindow;
    };

    explicit LeagueClaimWindow(Setup setup) : parts(std::move(setup)) {}

    /// `tier` is the one that the season was played in.
    void Init(std::function<void()> action, const CustomLeagueRecord& ownRecord, int tier,
              core::LocalizationContents outcomeText);

private:
    void OnCreate() override;
    void OnPressClaim() const;

    Setup parts;
    std::function<void()> claimAction;
};

}  // namespace quorvex::online
