#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// Fills a node that covers the stage.
void BuildHomePage(Node& page);

}  // namespace quorvex::scenes
