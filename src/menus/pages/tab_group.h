#pragma once

#include <functional>
#include <vector>

#include "core/ui/button_warning_icon.h"
#include "menus/pages/main_menu_pages.h"
#include "menus/pages/tab_bar_button.h"

namespace quorvex::level_ui {
class TutorialHand;
}

namespace quorvex::menus {

/// The tab bar, and the way to change the menu's page. The League tab is locked until the league is active.
class TabGroup final : public core::SingletonBehaviour<TabGroup>, public flow::IStateHandler {
public:
    struct Setup {
        /// From left to right.
        std::vector<Handle<TabBarButton>> tabButtons;
        Handle<MainMenuPages> snapper;
        /// The highlight. It is stretched over the selected tab, whose child it becomes.
        Handle<Node> tabScrollBarPanel;
        Handle<core::ButtonWarningIcon> leaderboardButtonWarningIcon;
        Handle<Node> buttonLockedWarning;
        Template<level_ui::TutorialHand> tutorialHandPrefab;
        Handle<Node> leagueButtonTutorialHandPointReference;
    };

    explicit TabGroup(Setup setup) : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(setup)) {}

    /// Does nothing where there is no tab bar. Unlike a press on a tab, it does not wait for a slide to end.
    static void OpenTab(TabPage::Type type);
    /// Unlocks the League tab. The action, which may be empty, runs once the player has been shown to it.
    static void InitiateLeaderboardButton(std::function<void()> tutorialFinishAction);
    static bool LeaderboardButtonTutorialDone();
    static void SetLeaderboardButtonTutorialDone();

    void ShowButtonLockedWindow();
    void EnableDisableBottomBar(bool on) const { SetActive(on); }

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void OnGameStateEnter(flow::GameStates fromState, flow::GameStates toState,
                          const flow::TransitionInfoPtr& info) override;

    TabBarButton& ButtonOf(TabPage::Type type) const;
    void OnPressTabBarButton(const TabBarButton& button);
    void OnPressBackButtonOpenMainTab() { OpenTab(TabPage::Type::Home); }
    /// The back key, when no panel is open to take it.
    void OnBackKeyInMenu();
    void FollowLeagueLock();
    void AnnounceLeagueNews();
    void LeaderboardButtonTutorial(std::function<void()> finishAction);
    void ShowSelected(const TabBarButton& selected, float seconds);
    void ShareWidth();
    Task<> ShiftScrollBar(Handle<Node> target);
    Task<> PopLockedNotice();

    Setup parts;
    TaskHandle highlightMove;
    bool buttonLockedWindowON = false;
};

}  // namespace quorvex::menus
