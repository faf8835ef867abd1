#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The popup layer of the menu scene, with every popup and the message box. It is in use over the levels too.
void BuildPopups(Node& root);

}  // namespace quorvex::scenes
