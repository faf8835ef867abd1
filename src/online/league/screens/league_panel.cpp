/*
 * Runs the league page: opening it refreshes the league and then shows either the running season
 * or a finished one that waits to be claimed. The manager's events store the season status and the
 * finished result here, and the page decides by these two once the refresh is over. OpenPanel and
 * Claim share the processingPanel flag, so that only one of them waits on the league at a time. A
 * claim plays its outcome, sends the prize flying and ends in a forced opening, or shows the
 * finished season again if its result is still there.
 */
#include "online/league/screens/league_panel.h"

#include "core/localization/localize_me.h"
#include "core/player/player_identity_data.h"
#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"
#include "menus/avatar/avatar_system_manager.h"
#include "menus/avatar/common_avatar.h"
#include "menus/pages/tab_group.h"
#include "menus/pages/tab_page.h"
#include "menus/popups/pop_up_group.h"
#include "online/league/my_nakama_manager.h"
#include "online/league/screens/league_refresh.h"
#include "online/profile/player_profile_panel.h"

namespace quorvex::online {
namespace {

using core::LocalizationContents;
using core::PlayerIdentityData;
using level_ui::Hud;

constexpr float kSecondsBetweenRows = 0.02f;
constexpr int kRowsBeforeNameQuestion = 25;
constexpr int kFlyingUnits = 10;
constexpr float kPrizeFlightSeconds = 4;

}  // namespace

// Closing does not stop an opening that is still waiting. That one runs on, and SetPanel drops its
// rows when it finds the panel inactive.
void LeaguePanel::On_Off_PanelShort(bool on, bool force) {
    parts.panel->SetActive(on);
    if (!on) {
        parts.playerRows->Clear();
        parts.leaguePrizeWindow->SetActive(false);
        return;
    }
    parts.commonAvatar->UpdateCurrentAvatar();
    StartTask(OpenPanel(force));
}

Task<bool> LeaguePanel::OpenPanel(bool force) {
    // A second opening during the first gives up at once, and so does one that comes during a
    // claim.
    if (std::exchange(processingPanel, true)) co_return false;
    LogInfo("LeaguePanel ===> EXECUTING OpenPanel...");
    parts.leaguePanelTopLabel->SetTier(PlayerIdentityData::PlayerTierLocalEncrypted());
    parts.descriptionText->SetActive(false);
    co_await RefreshLeague(parts.leagueLoadingScreen, "LeaguePanel", force);
    // The flag is released before the page is filled, so an exception caught below cannot leave
    // the page locked.
    processingPanel = false;

    LogInfo("LeaguePanel ===> Initializing leauge panel...");
    try {
        // The result is looked at only after the refresh, since the event that sets or clears it
        // may arrive during the wait.
        previousLeagueResult ? ShowFinishedSeason() : ShowRunningSeason();
    } catch (const std::exception& error) {
        LogError("LeaguePanel ===> No League Status. Error, exception or no connection ...:{}", error.what());
        ShowNotice(LeagueFailureText());
        co_return false;
    }
    LogInfo("LeaguePanel ===> EXECUTED OpenPanel...");
    co_return true;
}

void LeaguePanel::OnCreate() {
    parts.tabPage->InitPage([this] { On_Off_PanelShort(true, false); }, [this] { On_Off_PanelShort(false, false); });
    BindButtons();
    MyNakamaManager::PreviousLeagueFoundEvent().Subscribe(*this, &LeaguePanel::OnPreviousLeagueFoundEvent);
    MyNakamaManager::TimeTillNextTournamentFinishedEvent().Subscribe(
        *this, &LeaguePanel::OnTimeTillNextTournamentFinishedEvent);
    // The status is only stored here. It is empty after a failed refresh, which ShowRunningSeason
    // turns into the failure text.
    MyNakamaManager::CurrentSeasonStatusRefreshedEvent().Subscribe(
        *this, [this](const std::optional<SeasonStatus>& status) { currentSeasonStatus = status; });
    menus::AvatarSystemManager::OnAvatarUpdateEvent().Subscribe(*this, &LeaguePanel::ShowOwnIdentity);
    PlayerIdentityData::OnPlayerNameChangedEvent().Subscribe(*this, &LeaguePanel::ShowOwnIdentity);
}

void LeaguePanel::BindButtons() {
    // The action is a plain function pointer, copied into the handler because this helper's
    // parameters are gone by the time of a press. A lambda passed to it can therefore capture
    // nothing.
    const auto bind = [this](Button& button, void (*action)()) {
        button.onClick.Subscribe(*this, [action] {
            flow::AudioManager::PlayGenericButtonSound();
            action();
        });
    };
    bind(*parts.backButton, [] { menus::TabGroup::OpenTab(menus::TabPage::Type::Home); });
    bind(*parts.infoButton, [] { menus::PopUpGroup::ShowLeagueTutorialPopup().Raise(); });
    bind(*parts.avatarButton, [] { PlayerProfilePanel::OpenClosePanel(true, false); });
}

void LeaguePanel::OnPreviousLeagueFoundEvent(const std::optional<PreviousLeagueResult>& result) {
    previousLeagueResult = result;
    // If an opening or a claim is under way, this call ends at the flag, and the one that is
    // running reads the stored result after its wait.
    if (parts.panel->IsActive()) StartTask(OpenPanel(false));
}

// Forced, or a page that was opened just before the new season would go on telling the player to wait for it.
void LeaguePanel::OnTimeTillNextTournamentFinishedEvent() {
    if (parts.panel->IsActive()) StartTask(OpenPanel(true));
}

// A new name or avatar needs no refresh from the server: the rows already on the page are filled
// again.
void LeaguePanel::ShowOwnIdentity() const {
    if (!parts.panel->IsActive()) return;
    parts.commonAvatar->UpdateCurrentAvatar();
    parts.playerRows->Refill();
}

void LeaguePanel::ShowRunningSeason() {
    LogInfo("LeaguePanel ===> no previous league...");
    const int tier = PlayerIdentityData::PlayerTierLocalEncrypted();
    parts.claimWindow->SetActive(false);
    parts.leaguePanelTopLabel->SetTier(tier);
    parts.leaguePanelClock->OpenCloseTimerWindow(currentSeasonStatus.has_value());

    const Standings& players = MyNakamaManager::CurrentLeagueSO().PlayerDataPool();
    // The missing status is checked before the empty group. The other way round, a failed refresh
    // with no standings would tell the player to wait for a season.
    if (!currentSeasonStatus) {
        LogInfo("LeaguePanel ===> No League Status. Error, exception or no connection ...");
        ShowNotice(LeagueFailureText());
    } else if (players.empty()) {
        ShowNotice(LocalizationContents::WAIT_LEAGUE_WARNING);
    } else {
        SetPanel(players, tier);
    }
}

// Needs a stored result, as value() throws without one. `failure` replaces the outcome text when a
// claim did not go through.
void LeaguePanel::ShowFinishedSeason(std::optional<LocalizationContents> failure) {
    const PlayerPoolSO& group = MyNakamaManager::PreviousLeagueSO();
    const LeagueClaim claim{.tier = PlayerIdentityData::PlayerPreviousTierLocal(),
                            .rank = previousLeagueResult.value().rank};
    SetPanel(group.PlayerDataPool(), claim.tier);
    parts.leaguePanelClock->OpenCloseTimerWindow(true);
    parts.leaguePanelTopLabel->SetTier(claim.tier);
    // The claim is captured by value, because the stored result is emptied once it is claimed
    // while the outcome still has to be played. If the standings lack the player, a default row is
    // shown, so that the season can be claimed all the same.
    parts.claimWindow->Init([this, claim] { StartTask(Claim(claim)); },
                            group.OwnRow() ? *group.OwnRow() : CustomLeagueRecord{}, claim.tier,
                            failure.value_or(claim.OutcomeText()));
}

void LeaguePanel::ShowNotice(LocalizationContents text) const {
    parts.playerRows->Clear();
    parts.descriptionText->SetActive(true);
    core::LocalizeMe::Show(*parts.descriptionText, text);
}

void LeaguePanel::SetPanel(Standings players, int tier) {
    if (!parts.panel->IsActive()) return;
    LogInfo("LeaguePanel ===> EXECUTING SetPanel...");
    // Count and own position are worked out before the rows move into the closure. In a group of 3
    // whose second row is the player's, own is 1; without such a row it is 3, equal to the count,
    // and no own row is passed.
    const int count = static_cast<int>(players.size());
    const auto own =
        static_cast<int>(std::ranges::find(players, true, &CustomLeagueRecord::ThisPlayer) - players.begin());
    const bool wasEmpty = parts.playerRows->IsEmpty();
    parts.playerRows->SetRows(count, own < count ? std::optional(own) : std::nullopt,
                              [this, rows = std::move(players), tier](Node& row, int index) {
                                  FillRow(*row.Get<LeaguePanelPlayerRow>(), rows.at(index), tier);
                              });
    // Rows pop in only when the list was empty before, so a refresh of a filled page does not
    // replay the entrance.
    if (wasEmpty) parts.playerRows->PopRowsIn(kSecondsBetweenRows);
    if (count > 0) {
        // The question waits for the rows to appear, but for no more than 25 of them: 10 rows give
        // 9 times 0.02, or 0.18 seconds, and 100 rows give 0.5.
        StartTask(AskForNameAndAvatar(static_cast<float>(std::min(count - 1, kRowsBeforeNameQuestion)) *
                                      kSecondsBetweenRows));
    }
    LogInfo("LeaguePanel ===> EXECUTED SetPanel...");
}

// Rows are handed over as nodes to be filled by index, so the reward handler is set on every fill
// together with the record.
void LeaguePanel::FillRow(LeaguePanelPlayerRow& row, const CustomLeagueRecord& record, int tier) const {
    record.ThisPlayer ? row.InitAsThisPlayer(record, tier) : row.Init(record, tier);
    row.onPressRewardButton = [bubble = parts.leaguePrizeWindow](Vec2 position, const LeaguePrize::Prizes& prize) {
        bubble->SetPrizes(prize);
        bubble->PopUp(position);
    };
}

Task<> LeaguePanel::AskForNameAndAvatar(float delay) {
    co_await WaitForRealSeconds(delay);
    // Both conditions are tested after the delay, since the player may have left the page or been
    // asked in the meantime.
    if (parts.panel->IsActive() && !PlayerProfilePanel::IsNameAndAvatarAsked()) {
        PlayerProfilePanel::OpenClosePanel(true, true);
    }
}

Task<> LeaguePanel::Claim(LeagueClaim claim) {
    // Holding the flag through the claim and its animation keeps the events that arrive meanwhile
    // from opening the page underneath.
    if (std::exchange(processingPanel, true)) co_return;
    parts.leagueLoadingScreen.ActivateSpinner();
    const bool claimed = co_await LeagueClaim::Take(claim);
    parts.leagueLoadingScreen.DeactivateSpinner();
    if (claimed) {
        parts.playerRows->Clear();
        co_await PlayOutcome(claim);
        // The flight is not awaited, so the new standings can load while the prize is still in the
        // air.
        StartTask(FlyPrize(claim.Prize()));
    }
    // This must come before OpenPanel below, which would otherwise return at once and leave the
    // page without rows.
    processingPanel = false;
    // What to show depends on the stored result and not on `claimed`: as long as a result is
    // there, the window returns with the failure text and can be pressed again.
    if (previousLeagueResult) {
        ShowFinishedSeason(LeagueFailureText());
    } else {
        co_await OpenPanel(true);
    }
}

Task<> LeaguePanel::PlayOutcome(LeagueClaim claim) {
    using enum LeagueClaim::Case;
    LeaguePromotionDemotion& overlay = *parts.leaguePromotionRelegation;
    // By now this is the tier after the claim, while claim.tier is the one the season was played
    // in. If both are still 3, a promotion has nothing to show and no animation plays.
    const int pulledTier = PlayerIdentityData::PlayerTierLocalEncrypted();
    if (claim.Outcome() == Promotion && pulledTier != claim.tier) {
        co_await overlay.RegularPromotionAnimation(claim.tier, pulledTier, claim.rank);
    } else if (claim.Outcome() == Legendary) {
        co_await overlay.LegendaryTierPrizeAnim(claim.rank);
    } else if (claim.Outcome() == Demotion) {
        co_await overlay.Demotion(claim.tier, pulledTier);
    }
}

// The page shows no counters, so those that the prize flies into come out for that long, unless the player is
// already on the way to another page, whose counters the HUD then shows.
Task<> LeaguePanel::FlyPrize(LeaguePrize::Prizes prize) {
    const Vec2 from = parts.leaguePromotionRelegation->PrizePosition();
    level_ui::CurrencyAnimator::ShowGrantedMoney(prize.moneyPrize, prize.moneyPrize / kFlyingUnits, from);
    level_ui::CurrencyAnimator::ShowGrantedGem(prize.gemPrize, prize.gemPrize / kFlyingUnits, from);
    // The prize flies in either case; only the change to the counters is skipped.
    if (!IsSettledOnScreen()) co_return;
    // Only the counters of what was won come out: a prize with money and no gems shows the money
    // counter alone.
    Hud::SetIndicatorsState(false, prize.gemPrize > 0, prize.moneyPrize > 0);
    co_await WaitForRealSeconds(kPrizeFlightSeconds);
    // The player may have gone on into a level meanwhile, whose HUD is its own.
    if (flow::GameManager::CurrentState() == flow::GameStates::MainMenu) Hud::FollowScreen();
}

bool LeaguePanel::IsSettledOnScreen() const {
    // During a slide to another page the panel can still be active, so being active is not enough
    // to count as settled.
    return parts.panel->IsActive() && !menus::MainMenuPages::Instance()->IsSliding();
}

}  // namespace quorvex::online
