#pragma once

#include "menus/pages/tab_page.h"

namespace quorvex::scenes {

void BuildLeaguePage(menus::TabPage& page);

}  // namespace quorvex::scenes
