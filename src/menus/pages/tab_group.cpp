/*
 * Runs the tab bar and keeps it in step with the pages. A tap goes through OpenTab, which has
 * MainMenuPages change the page and then lets ShowSelected animate the icons, the widths and the
 * highlight. Each tab holds its weight in flexibleWidth, and ShareWidth turns the weights into
 * anchors. The league tab takes its lock from MyNakamaManager, and its warning mark stays until
 * the tab is opened.
 */
#include "menus/pages/tab_group.h"

#include "core/back_press/back_press_manager.h"
#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "level_ui/tutorial/tutorial_hand.h"
#include "menus/popups/pop_up_group.h"
#include "online/league/my_nakama_manager.h"

namespace quorvex::menus {
namespace {

using namespace std::chrono_literals;
using flow::GameStates;
using online::MyNakamaManager;
using Type = TabPage::Type;

constexpr std::string_view kTutorialDoneKey = "leaderboard_button_tutorial_done";
constexpr float kSelectedButtonWidthMultiplier = 1.25f, kSelectedButtonIconScaleMultiplier = 1.25f;
/// The highlight covers this share of what is left of its way in each frame, until it is nearly there.
constexpr float kHighlightStep = 0.2f, kHighlightArrival = 0.97f;

}  // namespace

void TabGroup::OpenTab(Type type) {
    TabGroup* bar = Find();
    if (!bar) return;
    const TabBarButton& button = bar->ButtonOf(type);
    // A locked tab only brings up the notice: neither the page nor the selection changes.
    if (!button.Activated()) return bar->ShowButtonLockedWindow();
    if (type == Type::League) bar->parts.leaderboardButtonWarningIcon->Activate(false);
    MainMenuPages::OpenPage(type);
    // The tabs use the duration and the ease of the page's slide, so both arrive together.
    bar->ShowSelected(button, MainMenuPages::GetSnappingAttributes().snapDuration);
}

void TabGroup::InitiateLeaderboardButton(std::function<void()> tutorialFinishAction) {
    TabGroup& bar = *Instance();
    bar.ButtonOf(Type::League).ActivateDeactivate(true);
    // The action is not lost when there is no tutorial to show: it then runs at once instead of at
    // the tutorial's end.
    if (!MyNakamaManager::IsLeaderBoardActive() && !LeaderboardButtonTutorialDone()) {
        bar.LeaderboardButtonTutorial(std::move(tutorialFinishAction));
    } else if (tutorialFinishAction) {
        tutorialFinishAction();
    }
}

bool TabGroup::LeaderboardButtonTutorialDone() {
    return App().preferences.GetInt(kTutorialDoneKey) == 1;
}

void TabGroup::SetLeaderboardButtonTutorialDone() {
    App().preferences.SetInt(kTutorialDoneKey, 1);
}

void TabGroup::ShowButtonLockedWindow() {
    // One notice at a time, as a second routine would tween the same node and hide it too early.
    if (!buttonLockedWindowON) StartTask(PopLockedNotice());
}

void TabGroup::OnInstanceCreate() {
    EnlistIntoStateHandlers();
    for (const auto& button : parts.tabButtons) {
        button->GetButton().onClick.Subscribe(*this, [this, button] { OnPressTabBarButton(*button); });
    }
    core::BackPressManager::OnBackPressUnhandled().Subscribe(*this, &TabGroup::OnBackKeyInMenu);
    // The first layout is done by hand, since later ones come only from the updates of a width
    // tween.
    ShareWidth();
}

void TabGroup::OnStart() {
    MyNakamaManager::LeagueUnlockedEvent().Subscribe(*this, &TabGroup::FollowLeagueLock);
    // Reads the lock as it stands now; the event above covers later changes.
    FollowLeagueLock();
    if (!MyNakamaManager::IsLeaderBoardActive()) return;
    MyNakamaManager::LeagueTimerFinishedEvent().Subscribe(*this, &TabGroup::AnnounceLeagueNews);
    MyNakamaManager::PreviousLeagueFoundEvent().Subscribe(*this, &TabGroup::AnnounceLeagueNews);
}

void TabGroup::OnGameStateEnter(GameStates, GameStates toState, const flow::TransitionInfoPtr&) {
    if (toState == GameStates::None) return;
    EnableDisableBottomBar(toState == GameStates::MainMenu);
    // The pages wake on Home without a slide, so the tabs take their look in no time as well.
    if (toState == GameStates::MainMenu) ShowSelected(ButtonOf(Type::Home), 0);
}

TabBarButton& TabGroup::ButtonOf(Type type) const {
    for (const auto& button : parts.tabButtons) {
        if (button->TabPageType() == type) return *button;
    }
    throw std::out_of_range(fmt::format("The tab bar has no tab of type {}", static_cast<int>(type)));
}

void TabGroup::OnPressTabBarButton(const TabBarButton& button) {
    // Only taps are dropped during a slide. OpenTab itself is not held back, and a call from
    // elsewhere cuts the slide short.
    if (parts.snapper->IsSliding()) return;
    flow::AudioManager::PlayGenericButtonSound();
    OpenTab(button.TabPageType());
}

// The page on screen is the one that a slide leaves until the slide ends: on Home the key asks to quit the game,
// and on any other page it brings Home at once, cutting a slide short.
void TabGroup::OnBackKeyInMenu() {
    if (flow::GameManager::CurrentState() != GameStates::MainMenu) return;
    if (MainMenuPages::CurrentSnappablePage().PageType() == Type::Home) {
        PopUpGroup::ShowQuitGamePopup().Raise();
    } else {
        OnPressBackButtonOpenMainTab();
    }
}

void TabGroup::FollowLeagueLock() {
    ButtonOf(Type::League).ActivateDeactivate(MyNakamaManager::IsLeaderBoardActive());
}

void TabGroup::AnnounceLeagueNews() {
    // No mark is needed for news that the player already has on screen.
    if (MainMenuPages::CurrentSnappablePage().PageType() == Type::League) return;
    parts.leaderboardButtonWarningIcon->Activate(true);
}

void TabGroup::LeaderboardButtonTutorial(std::function<void()> finishAction) {
    level_ui::TutorialHand& hand = parts.tutorialHandPrefab(*GetNode().Parent());
    const level_ui::TutorialHand::Pointing pointing{.text = core::LocalizationContents::LEAGUE_TUTORIAL_HAND,
                                                    .left = true,
                                                    .up = true,
                                                    .point = parts.leagueButtonTutorialHandPointReference};
    hand.PointWithHand(ButtonOf(Type::League).GetButton(), pointing, [&hand, finish = std::move(finishAction)] {
        // The action comes first, while the hand still exists; nothing may use the hand after its
        // node is destroyed.
        if (finish) finish();
        hand.GetNode().Destroy();
    });
}

void TabGroup::ShowSelected(const TabBarButton& selected, float seconds) {
    const Ease ease = MainMenuPages::GetSnappingAttributes().snapEase;
    for (const auto& button : parts.tabButtons) {
        const bool on = button.Get() == &selected;
        button->SetSelectedIcon(on, kSelectedButtonIconScaleMultiplier, seconds, ease);
        // Ends the width tween of an earlier selection, which would pull flexibleWidth towards its
        // old goal. The icon and caption tweens started just above have other targets.
        KillTweens(*button);
        // Each update lays out the whole bar, because a change in one weight alters the share of
        // every tab.
        tween::Field(*button, button->flexibleWidth, on ? kSelectedButtonWidthMultiplier : 1, seconds)
            .OnUpdate(*this, [this] { ShareWidth(); });
    }
    // Two of these routines at once would set different parents and shrink the same offset twice a
    // frame.
    highlightMove.Stop();
    highlightMove = StartTask(ShiftScrollBar(selected.GetNode()));
}

void TabGroup::ShareWidth() {
    float total = 0, taken = 0;
    for (const auto& button : parts.tabButtons) total += button->flexibleWidth;
    for (const auto& button : parts.tabButtons) {
        // Each tab begins where the one before it ends, so the bar is filled without gaps. With
        // four tabs and the second selected the total is 4.25: the first spans 0 to 0.235 and the
        // second 0.235 to 0.529.
        button->GetNode().anchorMin.x = taken / total;
        taken += button->flexibleWidth;
        button->GetNode().anchorMax.x = taken / total;
    }
}

Task<> TabGroup::ShiftScrollBar(Handle<Node> target) {
    Node& highlight = *parts.tabScrollBarPanel;
    // As a child of the tab the highlight has a fixed goal, a local x of 0, even while the tab
    // itself moves and widens.
    highlight.SetParent(*target);
    highlight.SetSiblingIndex(0);
    // Progress counts frames, not seconds. Each frame leaves 0.8 of the offset, so 100 becomes 80,
    // then 64, and after 16 frames about 2.8, which the last line takes away.
    for (float progress = 0; progress < kHighlightArrival; progress = Lerp(progress, 1.f, kHighlightStep)) {
        highlight.position.x *= 1 - kHighlightStep;
        co_await NextFrame();
    }
    highlight.position.x = 0;
}

Task<> TabGroup::PopLockedNotice() {
    Node& notice = *parts.buttonLockedWarning;
    // Set before the first wait, so that a tap in the meantime already finds it.
    buttonLockedWindowON = true;
    notice.SetActive(true);
    notice.scale = Vec2{0};
    tween::Scale(notice, 1, 0.35f).SetEase(Ease::OutBack);
    // Counted from the start of the growth, so the notice stands at full size for about 2.15
    // seconds.
    co_await Delay(2500ms);
    co_await tween::Scale(notice, 0, 0.15f);
    notice.SetActive(false);
    // Cleared only once the notice has shrunk and is hidden, so the next one starts from a clean
    // state.
    buttonLockedWindowON = false;
}

}  // namespace quorvex::menus
