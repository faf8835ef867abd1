#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The Shop, Home and League pages with the tab bar, on the menu's layer.
void BuildMenuPages(Node& root);

}  // namespace quorvex::scenes
