#include "menus/pages/page_swipe.h"

#include "menus/pages/tab_group.h"

namespace quorvex::menus {
namespace {

/// As a share of a page's width. Anything shorter is a tap that slipped.
constexpr float kShortestSwipe = 0.12f;

}  // namespace

void PageSwipe::OnDragEnd(Vec2 world) {
    const float travel = world.x - startX;
    if (std::abs(travel) < kShortestSwipe * GetNode().LocalRect().Size().x) return;
    if (const TabPage* page = MainMenuPages::Instance()->PageBeside(travel < 0 ? 1 : -1)) {
        TabGroup::OpenTab(page->PageType());
    }
}

}  // namespace quorvex::menus
