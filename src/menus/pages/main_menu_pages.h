#pragma once

#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "flow/state/state_handler.h"
#include "menus/pages/tab_page.h"

namespace quorvex::menus {

/// Slides the menu's pages in and out, and puts them all to sleep while a level is played. Its first frame takes the
/// game into the menu's state. To change the page for the player use TabGroup, which keeps the tab bar in step.
class MainMenuPages final : public core::SingletonBehaviour<MainMenuPages>, public flow::IStateHandler {
public:
    struct SnappingAttributes {
        float snapDuration = 0.5f;
        Ease snapEase = Ease::InCubic;
    };

    struct Setup {
        /// One of each type.
        std::vector<Handle<TabPage>> pages;
        /// On the parent of the pages.
        Handle<CanvasGroup> strip;
    };

    explicit MainMenuPages(Setup setup);

    /// During a slide, the page that is leaving.
    static TabPage& CurrentSnappablePage() { return *Instance()->currentSnappablePage; }
    /// The page that the player is shown: during a slide the one arriving, else the one on screen. The HUD follows it.
    static TabPage& PageInSight();
    /// A request during a slide ends it at once on the page asked for.
    static void OpenPage(TabPage::Type type);
    static SnappingAttributes GetSnappingAttributes() { return {}; }

    bool IsSliding() const { return tabLock; }
    /// The page so many places to the right of the current one, or null.
    const TabPage* PageBeside(int places) const;

    Event<> OnSelectionChangeStartEvent;
    /// The previous page and the new one.
    Event<TabPage&, TabPage&> OnSelectionChangeEndEvent;

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void OnGameStateEnter(flow::GameStates fromState, flow::GameStates toState,
                          const flow::TransitionInfoPtr& info) override;

    TabPage& PageOf(TabPage::Type type) const;
    void SlideTo(TabPage& page);
    void CutSlideShort(TabPage& page);
    void EndSlide(TabPage& page);
    void SetSliding(bool sliding);
    void Sleep();
    static Task<> DisablePlayButtonForPopups(flow::TransitionInfoPtr info);

    Setup parts;
    Handle<TabPage> currentSnappablePage, arrivingPage;
    TaskHandle playButtonWait;
    bool tabLock = false;
};

}  // namespace quorvex::menus
