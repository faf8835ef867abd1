/*
 * The static calls that touch the scene look up the one HUD through Find and, without it, do
 * nothing or answer with the stage's centre or an empty look. Entering a game state ends a running
 * visit, turns the canvas on, and sets the counters and buttons for the new screen. Two changes
 * are temporary and remember what to put back: a visit keeps the indicator and its home position,
 * and bringing the HUD to the front relies on the canvas order read at creation. The settings and
 * burger buttons share one root, so one flag shows or hides whichever of them is active.
 */
#include "level_ui/hud/hud.h"

#include "core/player/player_record.h"
#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "gameplay/level/level_decision.h"
#include "level_ui/hud/life_indicator.h"
#include "menus/pages/tab_group.h"
#include "menus/popups/pop_up_group.h"
#include "menus/settings/settings_panel.h"
#include "online/league/my_nakama_manager.h"

namespace quorvex::level_ui {
namespace {

using flow::AudioManager;
using flow::GameStates;

/// With fewer lives than this, the life counter offers more.
constexpr int kEnoughLives = 2;

void OnPressSettings() {
    AudioManager::PlaySettingsButtonSound();
    menus::SettingsPanel::OpenSettingsPanel(true);
}

void OnPressBurgerMenu() {
    AudioManager::PlaySettingsButtonSound();
    menus::SettingsPanel::OpenBurgerPanel(true);
}

void OnPressLife() {
    AudioManager::PlayGenericButtonSound();
    menus::PopUpGroup::ShowNotEnoughLifePopup().Raise(false);
}

// The same press serves both counters: over a level it raises the shop as a popup, in the main
// menu it turns to the shop's tab. In any other state it makes its sound and nothing more.
void OnPressGemOrMoney() {
    AudioManager::PlayGenericButtonSound();
    if (IsLevel(flow::GameManager::CurrentState())) {
        menus::PopUpGroup::ShowInGameShop().Raise();
    } else if (flow::GameManager::CurrentState() == GameStates::MainMenu) {
        menus::TabGroup::OpenTab(menus::TabPage::Type::Shop);
    }
}

void OnMoneyChanged(int oldAmount, int newAmount) {
    online::MyNakamaManager::SubmitCurrentLeagueScore();
    LogWarning("==> Currency Changed--- {}---{}", oldAmount, newAmount);
}

}  // namespace

Vec2 Hud::GetIndicatorPosition(HudButtons type) {
    const Hud* hud = Find();
    if (!hud) return App().screen.Stage().Center();
    switch (type) {
        using enum HudButtons;
        case SettingsButton: return hud->parts.settingsButton->GetNode().WorldPosition();
        case BurgerMenuButton: return hud->parts.burgerMenuButton->GetNode().WorldPosition();
        case LifeButton:
        case GemButton:
        case MoneyButton: return hud->IndicatorOf(type).GetCurrencyIconPosition();
    }
    // Every button of the enum returns above, so this is reached with a value cast from outside
    // it.
    throw std::out_of_range(fmt::format("_type {} is no button of the HUD", static_cast<int>(type)));
}

Vec2 Hud::GetBurgerMenuPos() {
    const Hud* hud = Find();
    return hud ? hud->parts.burgerMenuReference->WorldPosition() : App().screen.Stage().Center();
}

void Hud::SetIndicatorsState(bool life, bool gem, bool money) {
    const Hud* hud = Find();
    if (!hud) return;
    hud->parts.lifeIndicator->EnableHidePanel(life);
    hud->parts.gemIndicator->EnableHidePanel(gem);
    hud->parts.moneyIndicator->EnableHidePanel(money);
}

// Home shows every counter and the gear, the Shop the gems that it sells for, the League nothing, since its prizes
// bring their own counters for as long as they fly.
void Hud::FollowScreen() {
    ShowWhatTheScreenAsks(flow::GameManager::CurrentState());
}

// The state is a parameter so that OnGameStateEnter can pass the one being entered. Over a level
// the settings root is left alone, and in the main menu nothing changes until its pages exist.
void Hud::ShowWhatTheScreenAsks(GameStates state) {
    if (IsLevel(state)) {
        SetIndicatorsState(false, false, false);
    } else if (state == GameStates::MainMenu && menus::MainMenuPages::Find()) {
        using enum menus::TabPage::Type;
        const menus::TabPage::Type page = menus::MainMenuPages::PageInSight().PageType();
        // On the Shop page this shows the gems alone, and on the League page all four flags are
        // false.
        Show({.life = page == Home, .gem = page != League, .money = page == Home, .settingsButton = page == Home});
    }
}

HudLook Hud::CurrentLook() {
    const Hud* hud = Find();
    if (!hud) return {};
    return {.life = hud->parts.lifeIndicator->IsShown(),
            .gem = hud->parts.gemIndicator->IsShown(),
            .money = hud->parts.moneyIndicator->IsShown(),
            .settingsButton = hud->parts.settingsButtonRoot->IsActive()};
}

void Hud::Show(HudLook look) {
    SetIndicatorsState(look.life, look.gem, look.money);
    EnableHideSettingsButton(look.settingsButton);
}

// For example, (false, true, false) turns the canvas on and shows the gems alone at the front
// order. All false hides the three counters and restores the order, but does not bring back the
// counters shown before; for that, take CurrentLook first and pass it to Show.
void Hud::TakeFrontOrHideSpecificIndicator(bool life, bool gem, bool money) {
    const Hud* hud = Find();
    if (!hud) return;
    const bool any = life || gem || money;
    if (any) EnableDisableCanvas(true);
    SetIndicatorsState(life, gem, money);
    hud->parts.canvas->order = any ? hud->parts.frontSortingOrder : hud->tempCanvasSortingOrder;
}

void Hud::LiftLivesOverPopups(bool on) {
    const Hud* hud = Find();
    // An empty order lets the lives follow the HUD's canvas again.
    if (hud) hud->parts.lifeCanvas->order = on ? std::optional(hud->parts.frontSortingOrder) : std::nullopt;
}

void Hud::HighlightIndicator(HudButtons type) {
    if (const Hud* hud = Find()) hud->IndicatorOf(type).Pulse();
}

void Hud::ShowBrieflyOverLevel(HudButtons type) {
    Hud* hud = Find();
    if (!hud || !IsLevel(flow::GameManager::CurrentState())) return;
    // There is room for one visitor and one home position. Without this, a second call during a
    // visit would take the visiting place for the indicator's home and leave it there.
    hud->EndVisit();
    hud->visit = hud->StartTask(hud->Visit(hud->IndicatorOf(type)));
}

// Runs for four seconds: 3.5 on show and 0.5 to shrink away. The visitor and its home are kept in
// members, not locals, so that EndVisit can finish the job when the task is stopped halfway.
Task<> Hud::Visit(Handle<CurrencyIndicator> indicator) {
    constexpr float kStaySeconds = 3.5f, kLeaveSeconds = 0.5f;
    visitor = indicator;
    visitorsHome = indicator->GetNode().position;
    indicator->GetNode().SetWorldPosition(parts.visitReference->WorldPosition());
    indicator->EnableHidePanel(true);
    co_await WaitForSeconds(kStaySeconds);
    indicator->EnableHidePanel(false);
    // The indicator shrinks where it stood; it goes home after this wait.
    co_await WaitForSeconds(kLeaveSeconds);
    // Emptying visitor marks the visit as finished, so a later EndVisit neither hides the
    // indicator nor moves it.
    std::exchange(visitor, nullptr)->GetNode().position = visitorsHome;
}

// Cuts a visit short, and does nothing to the indicators when none is under way. The task is
// stopped first, so that it cannot resume and work on an indicator that has already gone home.
void Hud::EndVisit() {
    visit.Stop();
    const auto leaving = std::exchange(visitor, nullptr);
    if (!leaving) return;
    leaving->EnableHidePanel(false);
    leaving->GetNode().position = visitorsHome;
}

// Over a decided level the burger button has nothing left to offer: its Home would give up what is decided.
void Hud::EnableHideSettingsButton(bool on) {
    // The decision is looked at over a level alone, so it cannot hide the gear in the menu.
    const bool decided = IsLevel(flow::GameManager::CurrentState()) && gameplay::LevelDecision::IsLevelInPlayDecided();
    if (const Hud* hud = Find()) hud->parts.settingsButtonRoot->SetActive(on && !decided);
}

void Hud::EnableDisableCanvas(bool on) {
    if (const Hud* hud = Find()) hud->parts.canvas->visible = on;
}

bool Hud::UnlimitedLife() {
    return LifeIndicator::CheckUnlimitedLife();
}

void Hud::GiveUnlimitedLife(int minutes) {
    LifeIndicator::GiveUnlimitedLifeExpireDate(minutes);
}

void Hud::OnInstanceCreate() {
    // Read before anything can bring the HUD to the front; otherwise the front order would be
    // taken for the normal one.
    tempCanvasSortingOrder = parts.canvas->order;
    EnlistIntoStateHandlers();
    BindButtons();
    core::PlayerRecord().Life.OnFakeCurrencyChanged.Subscribe(*this, &Hud::RefreshLifeButton);
}

void Hud::OnStart() {
    // The pulse follows the displayed amount, while the league score below follows the real one.
    for (const HudButtons type : {HudButtons::LifeButton, HudButtons::GemButton, HudButtons::MoneyButton}) {
        IndicatorOf(type).Currency().OnFakeCurrencyChanged.Subscribe(*this, [type] { HighlightIndicator(type); });
    }
    core::PlayerRecord().Money.OnCurrencyChanged.Subscribe(*this, OnMoneyChanged);
}

void Hud::OnGameStateEnter(GameStates, GameStates toState, const flow::TransitionInfoPtr&) {
    if (toState == GameStates::None) return;
    const bool inMenu = toState == GameStates::MainMenu;
    // This comes before the counters are set, because it hides the visitor and could undo what the
    // new screen shows.
    EndVisit();
    EnableDisableCanvas(true);
    parts.settingsButton->SetActive(inMenu);
    parts.burgerMenuButton->SetActive(!inMenu);
    ShowWhatTheScreenAsks(toState);
    // The League page may have left the shared root hidden, and ShowWhatTheScreenAsks does not
    // touch it over a level.
    if (!inMenu) EnableHideSettingsButton(true);
}

void Hud::BindButtons() {
    parts.settingsButton->onClick.Subscribe(*this, OnPressSettings);
    parts.burgerMenuButton->onClick.Subscribe(*this, OnPressBurgerMenu);
    parts.lifeButton->onClick.Subscribe(*this, OnPressLife);
    parts.gemButton->onClick.Subscribe(*this, OnPressGemOrMoney);
    parts.moneyButton->onClick.Subscribe(*this, OnPressGemOrMoney);
}

void Hud::RefreshLifeButton() {
    // With 1 life the button can be pressed, with 2 it cannot.
    parts.lifeButton->SetInteractable(core::PlayerRecord().Life.Amount() < kEnoughLives);
}

CurrencyIndicator& Hud::IndicatorOf(HudButtons type) const {
    if (type == HudButtons::LifeButton) return *parts.lifeIndicator;
    return type == HudButtons::GemButton ? *parts.gemIndicator : *parts.moneyIndicator;
}

}  // namespace quorvex::level_ui
