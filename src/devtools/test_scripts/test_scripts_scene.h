#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// A tab for each group of test components. Those of a tab start when it is first opened.
void BuildTestScripts(Node& root);

}  // namespace quorvex::devtools
