#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

void BuildProfilePanel(Node& root);

}  // namespace quorvex::scenes
