/*
 * Walks through the menus, the popups, the consent forms, the league and the scoreboards, with a
 * named stop at each. Screens within reach are opened by taps, while those that need a rare state
 * are raised through PopUpGroup or set up with debug options. What takes time to load is waited
 * for before it is tapped. Days pass through StayAway, which skips the clock and runs hardly any
 * frames.
 */
#include "core/localization/localization_manager.h"
#include "core/player/player_record.h"
#include "drive/tour/legs.h"
#include "level_ui/hud/hud.h"
#include "menus/popups/pop_up_group.h"
#include "online/league/my_nakama_manager.h"
#include "services/consent/tarvel_gdpr_manager.h"

namespace quorvex::drive {
namespace {

using menus::PopUpGroup;

constexpr double kDaySeconds = 24 * 3600;
/// As long as a counter's swell lasts.
constexpr double kSwellSeconds = 0.3;

void SeeShop(Tourist& tourist) {
    tourist.Tap("Tab_Shop");
    tourist.Stop("shop", 2);
    tourist.Tap("specialOfferButton");
    tourist.Stop("purchase");
    tourist.Tap("SandboxPurchase/closeButton");
    tourist.Wait(1);
    tourist.ScrollDown();
    tourist.Stop("shop-end", 2);
    // Going back from the shop brings up an offer first. Accepting it leads to the rewarded ad,
    // and confirming the ad ends the detour, so the next function can start from the menu.
    tourist.Back();
    tourist.StopAtPopup("back-from-shop", 2);
    tourist.Tap("BackFromShopPopup/yesButton");
    tourist.WaitForTappable("SandboxRewardedAd/confirmButton");
    tourist.Stop("rewarded-ad");
    tourist.Tap("SandboxRewardedAd/confirmButton");
    tourist.Wait(3);
}

void SeeSettings(Tourist& tourist) {
    tourist.Tap("settingsButton");
    tourist.Stop("settings", 2);
    tourist.Tap("languageDropMenu");
    tourist.Stop("languages");
    // The entry to tap depends on the language in use, so the tour works whichever of the two it
    // was started in.
    tourist.Tap(core::LocalizationManager::CurrentLanguage() == core::kLanguages[0] ? "Option_0" : "Option_1");
    tourist.Tap("shareButton");
    tourist.Stop("share");
    tourist.Back();
}

void SeeProfile(Tourist& tourist) {
    tourist.Tap("profilePanelButton");
    tourist.Stop("profile", 2);
    tourist.Tap("setButton");
    tourist.Stop("profile-edit");
    tourist.Tap("saveButton");
    // The panel is named as well, because other panels have a backButton of their own.
    tourist.Tap("PlayerProfilePanel/backButton");
}

/// All three of the HUD's counters swell at once, as when a gift lands on each.
void SeeCountersSwell(Tourist& tourist) {
    using enum level_ui::Hud::HudButtons;
    for (const auto counter : {LifeButton, GemButton, MoneyButton}) level_ui::Hud::HighlightIndicator(counter);
    tourist.Watch("counters-swell", kSwellSeconds);
}

/// As Play does when none is left, so that the popup shows the clock of the next life.
void ShowNoLivesLeft() {
    core::Currency& lives = core::PlayerRecord().Life;
    lives.SetAmount(0);
    // The amount on show is kept apart from the real one, and without this the HUD would go on
    // showing the old number of lives.
    lives.EqualizeFakeToReal();
    PopUpGroup::ShowNotEnoughLifePopup().Raise(true);
}

/// The day's gift flies to the HUD, whose counters swell as each piece lands.
void CollectDailyGift(Tourist& tourist) {
    PopUpGroup::ShowDailyGiftPopup().Raise();
    tourist.StopAtPopup("daily-gift", 2);
    // Several gifts may share the name giftButton, so the full path of the last one that can be
    // tapped is kept, and the tap goes to exactly that one.
    std::string gift;
    for (const UiNode& node : tourist.Game().Ui()) {
        if (node.tappable && node.Matches("giftButton")) gift = node.path;
    }
    tourist.Tap(gift);
    tourist.Stop("gift-lands", 1.1);
    // True only when no popup at all is open, so this must not be called with another one waiting
    // underneath.
    tourist.WaitFor("the gift to close", [] { return !PopUpGroup::PopUpPageON(); });
}

/// Coming back after so long may bring an ad.
void StayAway(Tourist& tourist, double seconds) {
    // One skip and a single frame, so a week away costs no more than a minute.
    tourist.Game().Pause(seconds);
    tourist.Wait(1);
    // The ad comes only sometimes, and tapping a button that isn't there would fail, so it is
    // looked for first.
    if (tourist.Game().Find("SandboxAppOpenAd/closeButton")) tourist.Tap("SandboxAppOpenAd/closeButton");
}

}  // namespace

void TourMenu(Tourist& tourist) {
    // Started before any player is prepared, so the first two stops show what a new player sees.
    tourist.Start();
    tourist.Stop("splash", 0.3);
    tourist.WaitForTappable("playButton");
    tourist.Stop("first-home");

    PrepareRegular(tourist);
    StartInMenu(tourist);
    tourist.Stop("home", 3);
    SeeCountersSwell(tourist);
    SeeShop(tourist);
    SeeProfile(tourist);
    SeeSettings(tourist);

    PrepareRegular(tourist, kVeteran);
    StartInMenu(tourist);
    // Over two days of them: a day's bundle can be bought again while one runs.
    level_ui::Hud::GiveUnlimitedLife(2 * 24 * 60 + 150);
    // The lives just given last 2,880 + 150 = 3,030 minutes, or two days and two and a half hours.
    tourist.Stop("veteran-home", 3);
}

void TourPopups(Tourist& tourist) {
    PrepareRegular(tourist);
    StartInMenu(tourist);
    StayAway(tourist, kDaySeconds);
    CollectDailyGift(tourist);
    // The first entry sets the lives to 0 and nothing here gives them back, so the later popups
    // are shown over a HUD without lives.
    const std::pair<const char*, void (*)()> popups[] = {
        {"no-lives", ShowNoLivesLeft},
        {"no-gems", [] { PopUpGroup::ShowNotEnoughGemPopup().Raise(); }},
        {"league-tutorial", [] { PopUpGroup::ShowLeagueTutorialPopup().Raise(); }},
        {"quit-game", [] { PopUpGroup::ShowQuitGamePopup().Raise(); }},
    };
    for (const auto& [name, show] : popups) {
        show();
        tourist.StopAtPopup(name, 2);
        tourist.BackOutOfPopup();
    }
    tourist.Tap("Tab_League");
    tourist.Stop("league-locked", 0.6);
    // Lets the notice about the locked league fade, so that it doesn't show in the pictures that
    // follow.
    tourist.Wait(4);

    const auto notice = core::LocalizationManager::Text(core::LocalizationContents::NOT_ENOUGH_GEM);
    PopUpGroup::ShowCommonWarning().Raise(notice);
    // The stop comes early because the warning goes away by itself. The permanent message below
    // stays and has to be backed out of.
    tourist.Stop("warning", 0.1);
    tourist.Wait(2);
    PopUpGroup::ShowCommonPermanentMessage().Raise(notice);
    tourist.StopAtPopup("message");
    tourist.BackOutOfPopup();

    PopUpGroup::ShowRateusPopup().Raise();
    tourist.Wait(2);
    tourist.Tap("Star_4");
    tourist.Stop("rate-us");
    tourist.Tap("submitButton");
    tourist.Stop("store-review");
}

void TourConsent(Tourist& tourist) {
    PrepareRegular(tourist);
    // Set before Start, so that the game finds the region when it decides whether to ask for
    // consent.
    tourist.SetSandbox(R"({"consent": {"region": "eea"}})");
    tourist.Start();
    tourist.WaitForTappable("SandboxConsentForm/confirmButton");
    tourist.Stop("form");
    tourist.Tap("SandboxConsentForm/confirmButton");
    // This question comes only after the consent form is answered, so the two are waited for in
    // turn.
    tourist.WaitForTappable("SandboxNotificationPermission/confirmButton");
    tourist.Stop("notifications");
    tourist.Tap("SandboxNotificationPermission/confirmButton");
    tourist.Tap("settingsButton");
    tourist.Stop("settings", 2);
    services::TarvelGdprManager::OpenCustomGdpr();
    tourist.Stop("notice");
}

void TourLeague(Tourist& tourist) {
    PrepareRegular(tourist, {.streak = kVeteran.streak, .money = kMostMoney});
    tourist.Prepare(online::MyNakamaManager::ActivateLeagueAfter25000);
    tourist.Start();
    tourist.WaitForTappable("Tab_League");
    tourist.Stop("unlocked", 4);
    tourist.Game().Debug("ActivateLeaderboard");
    tourist.Game().Debug("CreateDummy20Player");
    // Gives the test users made by the debug options time to reach the board: 30 seconds are 1,800
    // frames.
    tourist.Wait(30);

    StartInMenu(tourist);
    tourist.Stop("home", 3);
    tourist.Tap("barBGButton");
    tourist.WaitForTappable("rwB");
    tourist.Stop("standings", 2);
    tourist.Tap("rwB");
    tourist.Stop("prize");
    tourist.ScrollDown();
    tourist.Stop("scrolled", 2);
    tourist.Tap("LeaguePanel/backButton");

    // Seven days, 604,800 seconds, take the clock past the end of the season, and a prize is then
    // there to claim.
    StayAway(tourist, 7 * kDaySeconds);
    tourist.Tap("barBGButton");
    tourist.WaitForTappable("claimButton");
    tourist.Stop("claim");
    tourist.Tap("claimButton");
    // Waits for sight only, since a title can't be tapped.
    tourist.WaitToSee("secondShow/title");
    tourist.Stop("promotion", 1);
    tourist.WaitForTappable("rwB");
    tourist.Stop("new-season", 5);

    tourist.Start();
    // The network goes right after the start, before the home screen is up, so that the game comes
    // up offline.
    tourist.Game().SetOnline(false);
    tourist.WaitToSee("playButton");
    tourist.Wait(7);
    // A popup may or may not have come up by now. Without one, Back would act on the home screen
    // itself.
    if (PopUpGroup::PopUpPageON()) tourist.Back();
    tourist.Stop("home-offline");
    tourist.Tap("Tab_League");
    tourist.Stop("offline", 7);
}

void TourStandings(Tourist& tourist) {
    // The regular player's money is less than any test user's score.
    PrepareRegular(tourist);
    tourist.Prepare(online::MyNakamaManager::ActivateLeagueAfter25000);
    tourist.Start();
    tourist.WaitForTappable("Tab_League");
    tourist.Game().Debug("ActivateLeaderboard");
    tourist.Game().Debug("CreateDummy20Player");
    tourist.Wait(30);

    // Started again once the board has filled, so that the league is entered with the test users
    // in place.
    StartInMenu(tourist);
    tourist.Tap("barBGButton");
    tourist.WaitForTappable("rwB");
    tourist.Stop("own-row-pinned", 2);
    tourist.ScrollDown();
    tourist.Stop("own-row-nearer", 2);
}

void TourScoreboards(Tourist& tourist) {
    // One word serves as the argument of Start, the front half of the button's name and the name
    // of the stop. It is a std::string so that the button's name can be joined on.
    for (const std::string board : {"Tournament", "Leaderboard"}) {
        tourist.Start(board);
        tourist.Wait(3);
        tourist.Tap("postScoreButton");
        tourist.Wait(2);
        tourist.Tap(board + "Button");
        if (board == "Tournament") {
            tourist.Stop("profile-editor");
            tourist.Tap("saveButton");
        }
        tourist.Stop(board, 3);
    }
    tourist.Start("Tournament");
    tourist.Wait(3);
    // A day is enough for the tournament to end, so opening it again leads to its result.
    StayAway(tourist, kDaySeconds);
    tourist.Tap("TournamentButton");
    tourist.Stop("tournament-result", 3);
}

}  // namespace quorvex::drive
