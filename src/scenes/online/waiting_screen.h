#pragma once

#include "online/waiting/waiting_overlay.h"

namespace quorvex::scenes {

/// A closed spinner in the middle of `area`, and a closed input blocker all over it.
online::WaitingOverlay BuildWaitingOverlay(Node& area, float spinnerSize = 160);
void BuildWaitingScreen(Node& root);

}  // namespace quorvex::scenes
