#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// Runs the self-test of the cached preferences and lists its cases.
void BuildPreferenceTest(Node& root);

}  // namespace quorvex::devtools
