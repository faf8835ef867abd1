#pragma once

#include "menus/pages/tab_page.h"

namespace quorvex::scenes {

/// Fills the page. Returns the node that holds the controls at its bottom.
Node& BuildHomePage(menus::TabPage& page);

}  // namespace quorvex::scenes
