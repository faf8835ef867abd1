/*
 * Leads the player through a bonus level and out of it. The hub's events change the instruction
 * until the level is won or lost; ShowEnd then swaps the keyboard for the end card and the button,
 * and a loss adds the retry offer. Continue, from the button or the back key, requests an ad and
 * hands over to ReturnToMenu. `pending` holds the one delayed task, so that ending the level or
 * leaving it can call it off.
 */
#include "level_ui/bonus/bottom_level_ui.h"

#include "core/back_press/back_press_manager.h"
#include "core/localization/localization_manager.h"
#include "core/ui/pop_in_out.h"
#include "flow/levels/level_exits.h"
#include "flow/levels/level_loader.h"
#include "menus/popups/pop_up_group.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/firebase_events_logger.h"

namespace quorvex::level_ui::bonus {
namespace {

using core::LocalizationManager;
using menus::PopUpGroup;
using enum core::LocalizationContents;

constexpr float kKeyboardDelay = 0.5f, kRetryOfferDelay = 1, kPopSeconds = 0.35f;

/// It outlives the level's scene. The level has settled its result when it ended.
Task<> ReturnToMenu(flow::TransitionInfoPtr info, std::string levelID, int liked) {
    const gameplay::LevelLocalData& level = *info->levelLocalData;
    services::FirebaseEventsLogger::LogCompleteBonusFirebaseEvent(level.levelEndWinState, levelID,
                                                                  level.GetLevelDuration(App().clock.UtcNow()), liked);
    info->loadNewLevel = true;
    co_await flow::LeaveForMainMenu(info);
    LogInfo("BONUS LEVEL UNLOADED");
}

}  // namespace

void BottomLevelUI::OnCreate() {
    gameplay::BonusLevelEvents& hub = Events();
    hub.BonusLevelInitEvent.Subscribe(*this, [this] { pending = StartRoutine(Begin()); });
    hub.ChooseVowelModeEvent.Subscribe(*this, &BottomLevelUI::ChooseVowelMode);
    hub.GuessModeEvent.Subscribe(*this, &BottomLevelUI::GuessMode);
    hub.WinEvent.Subscribe(*this, [this] { ShowEnd(true); });
    hub.FailEvent.Subscribe(*this, [this](const RetryAnswer& answer) {
        // ShowEnd stops `pending`, so it has to come before the offer is stored there.
        ShowEnd(false);
        pending = StartRoutine(AskRetryPopup(answer));
    });
    hub.PlayerLikeReactionEvent.Subscribe(*this, [this](bool liked) { playerdLikedTheLevel = liked ? 1 : -1; });
    // The rating goes out through the hub and comes back to the handler above, which keeps it for
    // the analytics.
    parts.levelEndInfo->rated.Subscribe(*this, [](bool liked) { Events().PlayerLikeReactionEvent.Raise(liked); });
    parts.bottomButton->onClick.Subscribe(*this, [this] { StartTask(Continue()); });
}

void BottomLevelUI::SetDescriptionText(std::string_view text) const {
    parts.descriptionText.SetText(text);
    core::PopIn(*parts.descriptionText.ground, kPopSeconds);
}

Task<> BottomLevelUI::Begin() {
    SetDescriptionText(LocalizationManager::Text(BONUS_CONS_INSTRUCTION, Attributes().numberOfConsonantSelection));
    co_await WaitForSeconds(kKeyboardDelay);
    parts.myKeyboardController->EnableKeyboard(true);
    parts.myKeyboardController->SetKeyboardMode(core::KeyboardMode::ConsonantInput);
}

void BottomLevelUI::ChooseVowelMode() const {
    SetDescriptionText(LocalizationManager::Text(BONUS_VOW_INSTRUCTION, Attributes().numberOfVowelSelections));
}

void BottomLevelUI::GuessMode() const {
    SetDescriptionText(LocalizationManager::Text(BONUS_GUESS_INSTRUCTION));
}

void BottomLevelUI::ShowEnd(bool won) {
    // If the level ended within the first half second, Begin would otherwise enable the keyboard
    // again under the end card.
    pending.Stop();
    flow::LevelLoader::MarkPlayedLastUnlockedLevel(&Attributes(), !won);
    parts.descriptionText.SetText({});
    parts.levelEndInfo->SetLevelEndText(Attributes().LevelEndInfo());
    parts.levelEndInfo->EnablePanel(true);
    parts.myKeyboardController->EnableKeyboard(false);
    core::PopOut(*parts.bonusLevelLogo, kPopSeconds / 2);
    InOutPanel(parts.bottomButton->GetNode(), true);
    core::BackPressManager::OnBackPressUnhandled().Subscribe(*this, [this] {
        // The back key goes past the button, so it has to check the same lock; otherwise it could
        // leave during the retry offer or start Continue twice.
        if (parts.bottomButton->Interactable()) StartTask(Continue());
    });
}

Task<> BottomLevelUI::AskRetryPopup(RetryAnswer answer) {
    co_await WaitForSeconds(kRetryOfferDelay);
    co_await WaitWhile([] { return PopUpGroup::PopUpPageON(); });
    // A finger may be on Continue already, and the level must not be both left and restarted.
    parts.bottomButton->SetInteractable(false);
    PopUpGroup::BonusLevelRetryPopup().Raise(answer);
    // After a yes the button stays locked, as the level is about to restart.
    if (co_await answer != menus::PopUpRespond::Yes) parts.bottomButton->SetInteractable(true);
}

Task<> BottomLevelUI::Continue() {
    parts.bottomButton->SetInteractable(false);
    // A retry offer still waiting its turn must not open over the ad.
    pending.Stop();
    const Promise<bool> adOver;
    services::MyAdManager::ShowInterstitial(services::InterstitialAdType::bonus_level_end, adOver);
    co_await adOver;
    // The arguments are taken while the level still stands, and the task belongs to the
    // application, so closing the scene does not cut it short.
    engine::StartTask(App().lifetime,
                      ReturnToMenu(Controller().Result(), Attributes().LevelID(), playerdLikedTheLevel));
}

}  // namespace quorvex::level_ui::bonus
