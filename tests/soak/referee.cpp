/*
 * Compares the game's state with what it was at the previous look, and throws on a contradiction.
 * Negative balances, two running levels or a muddled turn fail at once, whereas mismatches that a
 * fade can cause must last more than three seconds of game time. The results go into a tally
 * shared with the owner, and the count of finished levels is what PlayRun waits on. Forget has to
 * be called after a restart, because the popup handles and the timers refer to the game that was
 * running before.
 */
#include "soak/referee.h"

#include "core/player/player_data.h"
#include "flow/game_manager.h"
#include "gameplay/bonus/bonus_level_controller.h"
#include "gameplay/level/main_level_controller.h"
#include "menus/pages/main_menu_pages.h"
#include "menus/popups/common_warning_popup.h"
#include "menus/popups/pop_up.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::soak {
namespace {

using menus::PopUpGroup;

/// A popup and its background do not come and go in the very same frame.
constexpr double kLongestFadeSeconds = 3;
constexpr std::string_view kHomeHud[] = {"lifeIndicator", "gemIndicator", "moneyIndicator", "settingsButtonRoot"};

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void CheckPurse() {
    const auto& record = core::PlayerData::EncryptedDataContainerInstance();
    Require(record.Money.Amount() >= 0 && record.Gem.Amount() >= 0 && record.Life.Amount() >= 0,
            "the player is in debt");
}

void CheckTurn(gameplay::MainLevelController& controller) {
    using enum gameplay::TurnStep;
    const gameplay::TurnStep step = controller.Bus().step;
    if (step == Ended) return;
    // Exactly one of the two must be true. The opponent's step during the player's turn fails, and
    // so does any other step outside it.
    Require((step == OpponentMove) != controller.Level().IsPlayersTurn(), "two contestants have the turn");
}

}  // namespace

void Referee::Look() {
    if (PopUpGroup::Find()) CheckPurse();
    WatchLevel();
    WatchPopups();
    WatchHome();
}

void Referee::Forget() {
    // Without this, a level cut off by the restart could be taken for one that has just ended. The
    // count of finished levels stays, since it covers the whole run.
    inPlay = false;
    popups.clear();
    disagreeingSince.reset();
    homeBareSince.reset();
}

void Referee::WatchLevel() {
    auto* main = gameplay::MainLevelController::Find();
    const auto* bonus = gameplay::BonusLevelController::Find();
    const bool isMain = main && main->HasStarted(), isBonus = bonus && bonus->HasStarted();
    Require(!(isMain && isBonus), "two levels are running");
    if (isMain) CheckTurn(*main);
    const bool wasInPlay = inPlay;
    inPlay = isMain ? !main->Decision().IsDecided() : isBonus && bonus->IsInPlay();
    // Counts only the change from in play to decided, so an ended level that stays on screen is
    // counted once. A level that was left has no running controller any more and is not counted.
    if (inPlay || !wasInPlay || !(isMain || isBonus)) return;

    const bool won = isMain ? main->Level().levelEndWinState : bonus->Level()->levelEndWinState;
    ++tally[fmt::format("{} levels {}", isMain ? "main" : "bonus", won ? "won" : "lost")];
    ++levelsFinished;
}

// Home at rest shows every counter and the gear. Without the lives' counter, the lives would never come back.
void Referee::WatchHome() {
    using menus::MainMenuPages;
    const bool homeAtRest = flow::GameManager::CurrentState() == flow::GameStates::MainMenu && MainMenuPages::Find() &&
                            !MainMenuPages::Instance()->IsSliding() &&
                            MainMenuPages::CurrentSnappablePage().PageType() == menus::TabPage::Type::Home &&
                            PopUpGroup::OpenPopups().empty();
    const auto shown = [](std::string_view name) {
        const Node* node = App().scenes.Tree().Find(name);
        return node && node->IsActiveInHierarchy();
    };
    // One look that finds everything in place, or Home not at rest, starts the wait over. If the
    // HUD is first missing at 10.0 seconds, 13.0 still passes and 13.1 throws.
    if (!homeAtRest || std::ranges::all_of(kHomeHud, shown)) return homeBareSince.reset();
    const double now = App().clock.GameTime();
    if (!homeBareSince) homeBareSince = now;
    if (now - *homeBareSince > kLongestFadeSeconds) throw std::runtime_error("Home has lost its HUD");
}

void Referee::WatchPopups() {
    const PopUpGroup* group = PopUpGroup::Find();
    if (!group) return;
    if (popups.empty()) {
        popups = group->GetNode().GetAllInChildren<menus::IPopUp>();
        // Enters every popup with a zero, so the tally also names those that never opened. Counts
        // from before a restart are left as they are.
        for (const auto& popup : popups) tally.try_emplace("opened " + popup->GetNode().name);
    }
    const auto open = PopUpGroup::OpenPopups();
    // A longer list means that a popup opened, and an equally long but different one means that
    // one replaced another. Going from A to A, B counts B, and so does going from A to B. A
    // shorter list is a popup closing.
    if (open.size() > lastOpen.size() || (!open.empty() && open.size() == lastOpen.size() && open != lastOpen)) {
        ++tally["opened " + open.back()];
    }
    lastOpen = open;

    const bool on = PopUpGroup::PopUpPageON();
    const bool shown = std::ranges::any_of(popups, [](const auto& popup) {
        // A popup can be active yet scaled down to nothing, which does not count as shown.
        return popup->GetNode().IsActiveInHierarchy() && popup->GetNode().scale.x > 0;
    });
    // A modal warning may hold the page on with no popup visible, so that case is not timed.
    if (on == shown || (on && group->GetNode().GetInChildren<menus::CommonWarningPopup>()->IsModal())) {
        return disagreeingSince.reset();
    }
    const double now = App().clock.GameTime();
    if (!disagreeingSince) disagreeingSince = now;
    if (now - *disagreeingSince > kLongestFadeSeconds) {
        throw std::runtime_error(fmt::format("PopUpPageON is {}, which the screen does not bear out", on));
    }
}

}  // namespace quorvex::soak
