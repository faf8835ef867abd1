#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// The board on its stage, over the controls of the DesignerManager.
void BuildLevelDesigner(Node& root);

}  // namespace quorvex::devtools
