/*
 * Lays out the three menu pages side by side in one strip that can be swiped, with the tab bar on
 * the same layer. The pages are first added empty, to fix their order, and then filled. What the
 * page builders return goes to the organizer of the bottom layer, together with the tab bar.
 */
#include "scenes/menu/menu_pages.h"

#include "menus/pages/main_menu_bottom_layer_organizer.h"
#include "menus/pages/main_menu_pages.h"
#include "menus/pages/page_swipe.h"
#include "scenes/kit/layers.h"
#include "scenes/menu/home_page.h"
#include "scenes/menu/shop.h"
#include "scenes/menu/tab_bar.h"
#include "scenes/online/league_page.h"

namespace quorvex::scenes {
namespace {

using menus::TabPage;

/// An empty page that covers the stage, to the right of those added before it.
TabPage& AddPage(Node& strip, std::string name, TabPage::Type type) {
    Node& page = kit::Group(strip, std::move(name));
    auto& canvas = page.Add<Canvas>();
    // Only Home is drawn at the start.
    canvas.visible = type == TabPage::Type::Home;
    // The order comes from the place among the siblings, so the order of the AddPage calls alone
    // decides which page lies left of which.
    return page.Add<TabPage>({.pageType = type, .lefttoRightOrder = page.SiblingIndex(), .canvas = canvas});
}

}  // namespace

void BuildMenuPages(Node& root) {
    Node& menu = kit::Layer(root, "Menu", kit::order::kMenu);
    Node& strip = menu.AddChild().Stretch();
    strip.Add<menus::PageSwipe>();

    TabPage& shopPage = AddPage(strip, "ShopPage", TabPage::Type::Shop);
    TabPage& homePage = AddPage(strip, "HomePage", TabPage::Type::Home);
    TabPage& leaguePage = AddPage(strip, "LeaguePage", TabPage::Type::League);

    PageEnds pageEnds = BuildShopPage(shopPage);
    Node& homeControls = BuildHomePage(homePage);
    std::ranges::copy(BuildLeaguePage(leaguePage), std::back_inserter(pageEnds));

    auto& pages =
        menu.Add<menus::MainMenuPages>({.pages = {shopPage, homePage, leaguePage}, .strip = strip.Add<CanvasGroup>()});
    // BuildTabBar needs `pages`, so the MainMenuPages must exist by now.
    menu.Add<menus::MainMenuBottomLayerOrganizer>(
        {.tabLayer = BuildTabBar(menu, pages), .homeControls = homeControls, .pageEnds = std::move(pageEnds)});
}

}  // namespace quorvex::scenes
