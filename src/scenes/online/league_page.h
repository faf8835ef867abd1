/*
 * Declares the league page's builder, which returns the parts that end at the tab bar.
 */
#pragma once

#include "menus/pages/tab_page.h"
#include "scenes/menu/tab_bar.h"

namespace quorvex::scenes {

PageEnds BuildLeaguePage(menus::TabPage& page);

}  // namespace quorvex::scenes
