/*
 * Fills the window with the player's row, tier, outcome text and prize, and keeps the action that
 * its button runs. Init must come before a press, since the button calls whatever action was
 * stored last.
 */
#include "online/league/screens/league_claim_window.h"

#include "core/localization/localize_me.h"
#include "flow/feedback/audio_manager.h"

namespace quorvex::online {

using core::LocalizationContents;

void LeagueClaimWindow::Init(std::function<void()> action, const CustomLeagueRecord& ownRecord, int tier,
                             LocalizationContents outcomeText) {
    SetActive(true);
    claimAction = std::move(action);
    parts.tierBadge->SetTier(tier);
    parts.playerRow->InitAsThisPlayer(ownRecord, tier);
    core::LocalizeMe::Show(*parts.description, outcomeText);

    // A rank without a prize hides the prize part, and the button then offers to continue instead
    // of to claim.
    const auto prize = LeaguePrize::PrizeByTier(static_cast<LeagueTiers>(tier), ownRecord.Rank);
    parts.prizeWindow->SetActive(prize.has_value());
    if (prize) parts.prizeWindow->SetPrizes(*prize);
    core::LocalizeMe::Show(*parts.claimButtonText,
                           prize ? LocalizationContents::CLAIM : LocalizationContents::CONTINUE);
}

void LeagueClaimWindow::OnCreate() {
    parts.claimButton->onClick.Subscribe(*this, &LeagueClaimWindow::OnPressClaim);
}

// A claim that fails at once opens the window again, so it is closed first.
void LeagueClaimWindow::OnPressClaim() const {
    flow::AudioManager::PlayGenericButtonSound();
    SetActive(false);
    // The action can lead straight back into Init, which overwrites the member, so a copy is run
    // that outlives the change.
    const auto claim = claimAction;
    claim();
}

}  // namespace quorvex::online
