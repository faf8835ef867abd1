/*
 * Keeps the home page's league bar up to date. Events store the newest season status or finished
 * season and then call Refresh, which starts SetPanel while the leaderboard is active. SetPanel
 * waits for the coordinator and then lets ShowState choose what to draw from the stored values. An
 * event that arrives meanwhile still stores its value, and the running SetPanel draws it at its
 * end.
 */
#include "online/league/screens/league_small_menu_panel.h"

#include "core/localization/localization_manager.h"
#include "core/player/player_identity_data.h"
#include "flow/feedback/audio_manager.h"
#include "menus/pages/tab_group.h"
#include "online/league/my_nakama_manager.h"
#include "online/league/screens/league_refresh.h"

namespace quorvex::online {

using core::LocalizationContents;
using core::LocalizationManager;

Task<bool> LeagueSmallMenuPanel::SetPanel(bool force) {
    // Reads the old flag and sets it in one step, so a second call ends here and leaves the
    // running one alone.
    if (std::exchange(settingPanel, true)) co_return false;
    parts.panel->SetActive(true);
    // The tier is held on the device, so the badge can be right before the wait begins.
    parts.tierBadge->SetTier(core::PlayerIdentityData::PlayerTierLocalEncrypted());
    co_await RefreshLeague(parts.leagueLoadingScreen, "LeagueSmallMenuPanel", force);
    // Cleared before the drawing, so that an exception there cannot leave the bar refusing further
    // refreshes.
    settingPanel = false;

    LogInfo("LeagueSmallMenuPanel - SetPanel ===> Initializing mini league panel list...");
    try {
        ShowState();
    } catch (const std::exception& error) {
        LogError("LeagueSmallMenuPanel  End of SetPanel Error with {}", error.what());
        ShowLine(LocalizationManager::Text(LeagueFailureText()), false);
        co_return false;
    }
    LogInfo("LeagueSmallMenuPanel  End of SetPanel");
    co_return true;
}

void LeagueSmallMenuPanel::OnCreate() {
    MyNakamaManager::LeagueUnlockedEvent().Subscribe(*this, &LeagueSmallMenuPanel::Refresh);
    MyNakamaManager::TimeTillNextTournamentFinishedEvent().Subscribe(*this, &LeagueSmallMenuPanel::Refresh);
    MyNakamaManager::ScoreSubmitted().Subscribe(*this, &LeagueSmallMenuPanel::Refresh);
    MyNakamaManager::PreviousLeagueFoundEvent().Subscribe(*this, [this](const auto& result) {
        // Stored before Refresh is called, because that call may do nothing while ShowState reads
        // the field later.
        previousLeagueResult = result;
        Refresh();
    });
    MyNakamaManager::CurrentSeasonStatusRefreshedEvent().Subscribe(*this, [this](const auto& status) {
        currentSeasonStatus = status;
        Refresh();
    });
    LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, [this] {
        // A new language needs a new drawing but no request. During a refresh this is skipped, as
        // SetPanel draws at its end anyway.
        if (parts.panel->IsActive() && !settingPanel) ShowState();
    });
    parts.barBGButton->onClick.Subscribe(*this, [] {
        flow::AudioManager::PlayGenericButtonSound();
        menus::TabGroup::OpenTab(menus::TabPage::Type::League);
    });
}

void LeagueSmallMenuPanel::OnEnable() {
    // The bar can be enabled before its first frame. OnStart makes that first refresh, and later
    // enablings make theirs here.
    if (sceneIsReady) Refresh();
}

void LeagueSmallMenuPanel::OnStart() {
    sceneIsReady = true;
    Refresh();
}

void LeagueSmallMenuPanel::Refresh() {
    if (MyNakamaManager::IsLeaderBoardActive()) StartTask(SetPanel(false));
}

void LeagueSmallMenuPanel::ShowState() const {
    const int tier = core::PlayerIdentityData::PlayerTierLocalEncrypted();
    parts.tierBadge->SetTier(tier);
    // A finished season goes before all else, even when the status of a running one is known.
    if (previousLeagueResult) return ShowLine(LocalizationManager::Text(LocalizationContents::LEAGUE_OVER), false);

    LogInfo("LeagueSmallMenuPanel - SetPanel ===> No previous league...");
    if (!currentSeasonStatus) {
        ShowLine(LocalizationManager::Text(LeagueFailureText()), false);
    } else if (MyNakamaManager::CurrentLeagueSO().PlayerDataPool().empty()) {
        ShowLine(LocalizationManager::Text(LocalizationContents::WAIT_LEAGUE_WARNING), true);
    } else {
        ShowStanding(tier);
    }
}

void LeagueSmallMenuPanel::ShowStanding(int tier) const {
    LogInfo("LeagueSmallMenuPanel - SetPanel ===> Setting score and rank");
    // The player's own row may be one that could not be read; the season's status knows the rank as well.
    const CustomLeagueRecord* own = MyNakamaManager::CurrentLeagueSO().OwnRow();
    // ShowState comes here only with a season status present, so `value()` does not throw.
    const int rank = own ? own->Rank : currentSeasonStatus.value().rank;
    // A rank outside the group, such as 0, shows the league's name alone and is passed on below as
    // the last rank.
    const bool ranked = rank >= 1 && rank <= kLeagueGroupSize;
    ShowLine(ranked ? fmt::format("{} - {}.", LeagueName(tier), rank) : std::string(LeagueName(tier)), true);
    // ShowLine has just turned wrapping on and hidden both arrows, so the wrap and the arrow must
    // be set after it.
    parts.descriptionText->style.wrap = false;
    // The new rank is handed over before RankChangeUP is asked which arrow to show.
    MyNakamaManager::SetCurrentRank(ranked ? rank : kLeagueGroupSize);
    (MyNakamaManager::RankChangeUP() ? parts.upArrow : parts.downArrow)->SetActive(true);
}

void LeagueSmallMenuPanel::ShowLine(std::string_view text, bool withClock) const {
    parts.descriptionText->SetText(text);
    parts.descriptionText->style.wrap = true;
    parts.descriptionText->GetNode().size.x = withClock ? parts.narrowTextWidth : parts.wideTextWidth;
    parts.clock->OpenCloseTimerWindow(withClock);
    parts.upArrow->SetActive(false);
    parts.downArrow->SetActive(false);
}

}  // namespace quorvex::online
