#pragma once

#include <vector>

#include "menus/pages/main_menu_pages.h"
#include "scenes/kit/theme.h"

namespace quorvex::scenes {

/// The bar's height on a display without a cut-out, and how far the selected tab stands above it.
inline constexpr float kTabBarHeight = 194, kRaisedTab = 32;
/// Where a page's lists end: a gap above the selected tab and the light behind its icon.
inline constexpr float kPageBottom = kTabBarHeight + kRaisedTab + kit::kGap;

/// The nodes of a page that end on the tab bar, whose bottom edges rise with its top where a cut-out makes it taller.
using PageEnds = std::vector<Handle<Node>>;

/// Returns the bar, which stands on the bottom edge of `layer`.
Node& BuildTabBar(Node& layer, menus::MainMenuPages& pages);

}  // namespace quorvex::scenes
