#include "menus/pages/main_menu_pages.h"

#include "flow/game_manager.h"
#include "level_ui/hud/hud.h"
#include "menus/home/main_page.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

using flow::GameStates;

MainMenuPages::MainMenuPages(Setup setup)
    : SingletonBehaviour({.duplicateDestroysNode = true}),
      parts(std::move(setup)),
      currentSnappablePage(PageOf(TabPage::Type::Home)) {}

void MainMenuPages::OpenPage(TabPage::Type type) {
    MainMenuPages& menu = *Instance();
    TabPage& page = menu.PageOf(type);
    if (menu.tabLock) return menu.CutSlideShort(page);
    if (&page != menu.currentSnappablePage.Get()) return menu.SlideTo(page);
    page.GetNode().position.x = 0;
    page.ForceEnable(true);
}

TabPage& MainMenuPages::PageInSight() {
    const MainMenuPages& menu = *Instance();
    return menu.arrivingPage ? *menu.arrivingPage : *menu.currentSnappablePage;
}

const TabPage* MainMenuPages::PageBeside(int places) const {
    for (const auto& page : parts.pages) {
        if (page->LefttoRightOrder() == currentSnappablePage->LefttoRightOrder() + places) return page.Get();
    }
    return nullptr;
}

void MainMenuPages::OnInstanceCreate() {
    EnlistIntoStateHandlers();
    OnSelectionChangeEndEvent.Subscribe(*this, [](const TabPage& previous, const TabPage&) {
        if (previous.PageType() == TabPage::Type::Shop) PopUpGroup::ShowBackFromShopPopup().Raise();
    });
}

void MainMenuPages::OnStart() {
    flow::GameManager::ChangeState(GameStates::MainMenu);
}

void MainMenuPages::OnGameStateEnter(GameStates fromState, GameStates toState, const flow::TransitionInfoPtr& info) {
    playButtonWait.Stop();
    if (toState == GameStates::MainMenu) {
        parts.strip->SetActive(true);
        OpenPage(TabPage::Type::Home);
        playButtonWait = StartTask(DisablePlayButtonForPopups(info));
    } else if (flow::IsLevel(toState) && !flow::IsLevel(fromState)) {
        Sleep();
    }
}

TabPage& MainMenuPages::PageOf(TabPage::Type type) const {
    for (const auto& page : parts.pages) {
        if (page->PageType() == type) return *page;
    }
    throw std::out_of_range(fmt::format("The menu has no page of type {}", static_cast<int>(type)));
}

void MainMenuPages::SlideTo(TabPage& page) {
    SetSliding(true);
    arrivingPage = page;
    level_ui::Hud::FollowScreen();
    OnSelectionChangeStartEvent.Raise();

    const auto [seconds, ease] = GetSnappingAttributes();
    TabPage& leaving = *currentSnappablePage;
    // What is left of a slide that was cut short.
    KillTweens(leaving.GetNode());
    KillTweens(page.GetNode());
    const float width = leaving.GetNode().LocalRect().Size().x;
    const float offset = leaving.LefttoRightOrder() < page.LefttoRightOrder() ? -width : width;
    tween::MoveX(leaving.GetNode(), offset, seconds).SetEase(ease).OnComplete(*this, [&leaving] {
        leaving.Disappear();
    });
    page.GetNode().position.x = -offset;
    tween::MoveX(page.GetNode(), 0, seconds).SetEase(ease).OnComplete(*this, [this, &page] { EndSlide(page); });
    page.Appear();
}

// The page asked for comes to the centre at once. The one that was coming goes, and the one that was leaving goes on
// leaving, unless it is the one asked for.
void MainMenuPages::CutSlideShort(TabPage& page) {
    if (const auto arriving = std::exchange(arrivingPage, nullptr); arriving && arriving.Get() != &page) {
        KillTweens(arriving->GetNode());
        arriving->Disappear();
    }
    KillTweens(page.GetNode());
    page.GetNode().position.x = 0;
    page.ForceEnable(true);
    EndSlide(page);
}

// However a slide ends (at its end, cut short, or at once for a request), this is where the page on screen changes,
// and the HUD follows the page in sight from here and from the start of a slide.
void MainMenuPages::EndSlide(TabPage& page) {
    TabPage& previous = *std::exchange(currentSnappablePage, page);
    arrivingPage = nullptr;
    SetSliding(false);
    level_ui::Hud::FollowScreen();
    if (&previous != &page) OnSelectionChangeEndEvent.Raise(previous, page);
}

void MainMenuPages::SetSliding(bool sliding) {
    tabLock = sliding;
    parts.strip->blocksTouches = !sliding;
}

// Whatever was on screen or on its way there, the menu wakes on the Home page.
void MainMenuPages::Sleep() {
    for (const auto& page : parts.pages) KillTweens(page->GetNode());
    if (const auto arriving = std::exchange(arrivingPage, nullptr)) arriving->Disappear();
    SetSliding(false);
    std::exchange(currentSnappablePage, PageOf(TabPage::Type::Home))->Disappear();
    parts.strip->SetActive(false);
}

Task<> MainMenuPages::DisablePlayButtonForPopups(flow::TransitionInfoPtr info) {
    MainPage::Instance()->ActivateDeactivatePlayButton(false);
    co_await WaitUntil([&info] { return info->IsFlagExecutable(*info->FlagsList().back()); });
    MainPage::Instance()->ActivateDeactivatePlayButton(true);
}

}  // namespace quorvex::menus
