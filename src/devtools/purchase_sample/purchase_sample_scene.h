#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// A shop of four products that shows the purchasing layer at work, without the game's managers.
void BuildPurchaseSample(Node& root);

}  // namespace quorvex::devtools
