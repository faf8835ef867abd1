/*
 * Turns a line of text, or a button press, into a call on the running game. DebugOptions::Groups
 * builds the table of options, and DebugOptions::Run cuts a command at its first blank, looks the
 * name up in that table and hands the rest to the option's action. The three small makers, for
 * plain, amount and text options, wrap functions of different shapes into one signature, so an
 * amount is parsed inside the wrapper before the game is touched. Bad names and arguments surface
 * as std::invalid_argument.
 */
#include "devtools/console/debug_options.h"

#include <stdexcept>

#include "core/config/constants.h"
#include "core/extensions/saturating.h"
#include "core/player/player_record.h"
#include "core/time/tarvel_timer.h"
#include "devtools/console/console_screens.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/designer_panel.h"
#include "devtools/console/rcp_table_screen.h"
#include "devtools/console/test_users.h"
#include "engine/base/number_text.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "flow/levels/progress_marks.h"
#include "gameplay/bonus/bonus_level_controller.h"
#include "gameplay/level/main_level_controller.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"
#include "menus/pages/tab_group.h"
#include "menus/popups/pop_up_group.h"
#include "menus/streak/streak_system_controller.h"
#include "online/gateway/user_account_metadata.h"
#include "online/league/my_nakama_manager.h"
#include "online/profile/player_profile_panel.h"
#include "platform/backend/wire_object.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::devtools {
namespace {

using flow::LevelLoader;
using flow::LevelManager;
using gameplay::SlotWheelUnitType;
using level_ui::CurrencyAnimator;
using level_ui::Hud;
using menus::PopUpGroup;
using menus::StreakSystemController;

using Takes = DebugOption::Takes;

// The bound is inclusive and holds for amounts that pass through ParseAmount. The fixed gifts of
// the wallet group go past it, up to 100'000'000, because they never pass there.
constexpr int kLargestAmount = 1'000'000;

// Kept in a slot of its own, apart from the panel, and starts as false to match a panel that is
// made hidden.
struct PanelSwitch {
    bool isPanelON = false;
};

// The first press makes the panel and flips the flag from false to true, so it is also the press
// that shows it. Making it has to come first, as Instance() is used right after.
void DesignerPanelOnOff() {
    if (!DesignerPanel::IsInstanceAlive()) OpenDesignerPanel();
    bool& isPanelON = Slot<PanelSwitch>().isPanelON;
    isPanelON = !isPanelON;
    DesignerPanel::Instance()->EnableHidePanel(isPanelON);
}

// Makes the table when there is none; while one is alive, a press does nothing here.
void RCPanelOnOff() {
    if (!RCPTableScreen::IsInstanceAlive()) OpenRCPanel();
}

// Options can be run with no console present, hence the null check on Find().
void CloseDebugConsolePage() {
    if (auto* console = DebugConsole::Find()) console->SetVisible(false);
}

/// Test mode, for whatever reason it is on, is switched off first: forcing another slot takes a second press.
void ToggleForcedSpin(SlotWheelUnitType unit) {
    auto& test = flow::GameManager::TestParameters();
    // This must be worked out before the next line overwrites the unit it compares with. From a
    // state of off and NONE, pressing BANKRUPT gives true and BANKRUPT; pressing SKIP_TURN then
    // gives false and NONE; pressing SKIP_TURN once more forces it.
    test.TestMode = !test.TestMode && test.playerTestSpinwheelUnit != unit;
    test.playerTestSpinwheelUnit = test.TestMode ? unit : SlotWheelUnitType::NONE;
}

// The main and the bonus level are asked for separately, and the second question is put after the
// first level has been completed. With neither running, nothing happens.
void CompleteLevel() {
    if (LevelManager::Instance().CurrentMainLevel()) gameplay::MainLevelController::CompleteLevel();
    if (LevelManager::Instance().CurrentBonusLevel()) gameplay::BonusLevelController::CompleteLevel();
}

void FailLevel() {
    if (LevelManager::Instance().CurrentMainLevel()) gameplay::MainLevelController::FailLevel();
    if (LevelManager::Instance().CurrentBonusLevel()) gameplay::BonusLevelController::FailLevel();
}

void ShowAnswer() {
    CloseDebugConsolePage();  // The warning only blinks for a moment, and would do so behind it.
    const auto* level = LevelManager::Instance().CurrentLevel();
    PopUpGroup::ShowCommonWarning().Raise(level ? level->Answer() : "Press Play Button");
}

// A quarter of the stage's height on the negative side of zero: a stage 1920 high gives y = -480.
// It is read at each call, so it follows the present stage size.
Vec2 LowerPoint() {
    return {0, -App().screen.Stage().Size().y / 4};
}

void GiveMoney(int amount, int unit) {
    CurrencyAnimator::AnimateMoney(amount, unit, LowerPoint());
}

void GiveGems(int amount, int unit) {
    CurrencyAnimator::AnimateGem(amount, unit, LowerPoint());
}

void AddLife(int amount) {
    // The amount is added whole or not at all. With a limit of 5 and 3 lives held, adding 2 gives
    // 5, while adding 3 changes nothing. The saturating sum keeps a large amount from wrapping
    // round to a negative number that would pass the test.
    if (core::SaturatingAdd(core::PlayerRecord().Life.Amount(), amount) <= core::Constants::MAX_LIFE())
        core::AddAtOnce(core::PlayerRecord().Life, amount);
}

void SetStreak95() {
    // Put one short, at 94, so that the last point is gained by the same call as "Streak up" and
    // whatever that call does besides counting happens here too.
    core::PlayerRecord().SetCurrentStreakPointIdx(94);
    StreakSystemController::IncreaseStreakPointTest();
}

void AddPlayedLevels(int count) {
    LevelLoader::SetTotalMainLevelsPlayed(core::SaturatingAdd(LevelLoader::TotalMainLevelsPlayed(), count));
}

void AddPlayTime(std::chrono::seconds time) {
    // Callers may pass minutes, which chrono converts on the way in: 5min arrives as 300 and 10min
    // as 600.
    core::TarvelTimer::Instance().AddTestTime(static_cast<int>(time.count()));
}

void ActivateLeaderboard() {
    menus::TabGroup::SetLeaderboardButtonTutorialDone();
    online::PlayerProfilePanel::SetIsNameAndAvatarAsked(true);
    online::MyNakamaManager::ActivateLeagueAfter25000();
}

void HideBanner() {
    if (auto* ads = services::MyAdManager::Find()) ads->HideBanner();
}

/// Logs what a progress snapshot copied from an account holds, without applying it.
void ReadSnapshot(std::string_view json) {
    // Empty text ends in a warning and a normal return, unlike malformed text, which throws.
    if (json.empty()) return LogWarning("There is no progress snapshot to read");
    try {
        // The text is parsed and written out again, so the log shows what the game understood of
        // it, not the raw input.
        LogInfo("{}", flow::GameManager::JsonText(json).ToJson());
    } catch (const platform::WireError& error) {
        // Translated so that callers of Run meet the same exception type as for a bad amount.
        // Other exceptions pass through unchanged.
        throw std::invalid_argument(fmt::format("that is no progress snapshot: {}", error.what()));
    }
}

int ParseAmount(std::string_view text) {
    const auto amount = ToNumber<int>(text);
    // Text that yields no number, a negative one and one over the limit all fall through to the
    // same throw: 0 and 1000000 are accepted, -1 and 1000001 are not.
    if (amount && *amount >= 0 && *amount <= kLargestAmount) return *amount;
    throw std::invalid_argument(fmt::format("expected an amount from 0 to {}, but got \"{}\"", kLargestAmount, text));
}

// The wrapper ignores its argument, and takes keeps its default of Nothing, by which Run refuses a
// command with text after the name. Names and captions are held as views, so pass literals or
// other text that outlives the option.
DebugOption Option(std::string_view name, std::string_view caption, void (*action)()) {
    return {name, caption, [action](std::string_view) { action(); }};
}

// Parsing waits until the option is run. The usual amount is text as well and goes through the
// same check, so a bad one would show up at the press, not when the table is built.
DebugOption AmountOption(std::string_view name, std::string_view caption, void (*action)(int),
                         std::string_view usualAmount) {
    return {name, caption, [action](std::string_view amount) { action(ParseAmount(amount)); }, Takes::Amount,
            usualAmount};
}

// The action receives the text untouched, blanks included, and has to check it by itself.
DebugOption TextOption(std::string_view name, std::string_view caption, void (*action)(std::string_view),
                       std::string_view usualText) {
    return {name, caption, action, Takes::Text, usualText};
}

std::vector<DebugOption> ToolOptions() {
    return {
        Option("DesignerPanelOnOff", "Designer panel", DesignerPanelOnOff),
        Option("RCPanelOnOff", "Remote values", RCPanelOnOff),
        Option("CloseDebugConsolePage", "Close console", CloseDebugConsolePage),
    };
}

// The lambdas capture nothing, because Option takes a plain function pointer; a capturing one
// would not compile.
std::vector<DebugOption> LevelOptions() {
    return {
        Option("SetNextSpinBankrupt", "Force bankrupt", [] { ToggleForcedSpin(SlotWheelUnitType::BANKRUPT); }),
        Option("SetNextSpinSkipTurn", "Force skip turn", [] { ToggleForcedSpin(SlotWheelUnitType::SKIP_TURN); }),
        Option("ShowAnswer", "Show answer", ShowAnswer),
        Option("CompleteLevel", "Win level", CompleteLevel),
        Option("FailLevel", "Fail level", FailLevel),
        Option("HideBanner", "Hide banner", HideBanner),
    };
}

// "No money" reads the balance when it is pressed, not when the table is built: with 1'234 held it
// adds -1'234.
std::vector<DebugOption> WalletOptions() {
    return {
        Option("Give_5K_TestMoney", "+5K money", [] { GiveMoney(5'000, 1'000); }),
        Option("Give_20K_TestMoney", "+20K money", [] { GiveMoney(20'000, 2'000); }),
        Option("_Give_100K_TestMoney", "+100K money", [] { GiveMoney(100'000, 20'000); }),
        Option("_Give_1M_TestMoney", "+1M money", [] { GiveMoney(1'000'000, 200'000); }),
        Option("_Give_10M_TestMoney", "+10M money", [] { GiveMoney(10'000'000, 2'000'000); }),
        Option("_Give_100M_TestMoney", "+100M money", [] { GiveMoney(100'000'000, 20'000'000); }),
        Option("_Spend_5K_TestMoney", "-5K money", [] { core::AddAtOnce(core::PlayerRecord().Money, -5'000); }),
        Option("ZeroizeMoney", "No money",
               [] { core::AddAtOnce(core::PlayerRecord().Money, -core::PlayerRecord().Money.Amount()); }),
        Option("_Give_100_TestGem", "+100 gems", [] { GiveGems(100, 100); }),
        Option("_Give_1K_TestGem", "+1K gems", [] { GiveGems(1'000, 200); }),
    };
}

// "+1 life" goes straight to the animator with no limit checked here, while AddLife compares with
// the limit first. A bare GiveUnlimitedLife passes 60.
std::vector<DebugOption> LifeOptions() {
    return {
        Option("Give1Life", "+1 life", [] { CurrencyAnimator::AnimateLife(1, 1, Vec2{0}); }),
        AmountOption("AddLife", "+1 life, up to the limit", AddLife, "1"),
        Option("Spend1Life", "-1 life", [] { core::AddAtOnce(core::PlayerRecord().Life, -1); }),
        Option("Give5mnUnlimitedLife", "Unlimited for 5 min", [] { Hud::GiveUnlimitedLife(5); }),
        AmountOption("GiveUnlimitedLife", "Unlimited for 60 min", Hud::GiveUnlimitedLife, "60"),
    };
}

std::vector<DebugOption> ProgressOptions() {
    return {
        Option("IncreaseStreakPoint", "Streak up", StreakSystemController::IncreaseStreakPointTest),
        Option("DecreaseStreakPoint", "Streak down", StreakSystemController::DecreaseStreakPointTest),
        Option("SetStreak95", "Streak to 95", SetStreak95),
        Option("IncreaseTotalPlayedLevel_1", "+1 level played", [] { AddPlayedLevels(1); }),
        Option("IncreaseTotalPlayedLevel_10", "+10 levels played", [] { AddPlayedLevels(10); }),
        Option("SetTutorialsDone", "Tutorial done", flow::SetTutorialFinished),
        Option("IncreaseTotalPlayedDuration_5mn", "+5 min played", [] { AddPlayTime(5min); }),
        Option("IncreaseTotalPlayedDuration_10mn", "+10 min played", [] { AddPlayTime(10min); }),
        Option("ShowRateUsPopup", "Ask for a rating", [] { PopUpGroup::ShowRateusPopup().Raise(); }),
    };
}

std::vector<DebugOption> LeagueOptions() {
    return {
        Option("ActivateLeaderboard", "Unlock league", ActivateLeaderboard),
        Option("CreateDummy20Player", "Add 20 test users", Createw20DummyUsers),
    };
}

std::vector<DebugOption> LogOptions() {
    return {
        TextOption("GetNS", "Types of a namespace", flow::GameManager::GetNS, "quorvex::menus"),
        Option("DBG", "Booster prices", flow::GameManager::DBG),
        Option("DebugLeveldata", "Played levels", flow::GameManager::DebugLeveldata),
        Option("LevelOrderDBG", "Played main levels", flow::LevelOrderSO::DBG),
        Option("TestMainLevelPooling", "Draw a level as won", [] { LevelLoader::LevelOrder().TestMainLevelPooling(); }),
        TextOption("JsonText", "Read a progress snapshot", ReadSnapshot, ""),
    };
}

// Takes off one underscore at most, and leaves an empty name empty.
std::string_view WithoutUnderscore(std::string_view name) {
    return name.substr(name.starts_with('_') ? 1 : 0);
}

// Returns a copy, since the groups searched are temporaries that die with the loop. The collected
// names stay valid for the message because they are views of literals. Underscores are dropped on
// both sides, so two options whose names differ just by a leading one would collide, and the
// earlier would win.
DebugOption FindOption(std::string_view name) {
    std::vector<std::string_view> names;
    for (const DebugOptionGroup& group : DebugOptions::Groups()) {
        for (const DebugOption& option : group.options) {
            if (WithoutUnderscore(option.name) == WithoutUnderscore(name)) return option;
            names.push_back(option.name);
        }
    }
    throw std::invalid_argument(
        fmt::format("there is no debug option named {}; the options are {}", name, fmt::join(names, ", ")));
}

}  // namespace

// Built anew at each call, so callers own what they get. The order here is also the order of the
// search and of the names in the error for an unknown option.
std::vector<DebugOptionGroup> DebugOptions::Groups() {
    return {
        {"Tools", "icon/hammer", ToolOptions()},
        {"Level", "icon/drum", LevelOptions()},
        {"Money and gems", "icon/coin", WalletOptions()},
        {"Lives", "icon/heart", LifeOptions()},
        {"Progress", "icon/flame", ProgressOptions()},
        {"League", "icon/trophy", LeagueOptions()},
        {"Logs", "icon/info", LogOptions()},
    };
}

void DebugOptions::Run(std::string_view command) {
    // "AddLife 3" splits at 7 into "AddLife" and "3". Later blanks belong to the argument, so a
    // text may contain them. With no blank, the npos passed to substr takes the whole command as
    // the name.
    const std::size_t blank = command.find(' ');
    const DebugOption option = FindOption(command.substr(0, blank));
    // A bare name acts like a press with nothing typed and uses the usual argument.
    if (blank == std::string_view::npos) return option.Run();
    // A trailing blank already counts as an argument, so "HideBanner " is refused just like
    // "HideBanner 1".
    if (option.takes == Takes::Nothing) throw std::invalid_argument(fmt::format("{} takes no amount", option.name));
    option.action(command.substr(blank + 1));
}

}  // namespace quorvex::devtools
