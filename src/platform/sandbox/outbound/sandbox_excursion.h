#pragma once

#include "engine/application.h"

namespace quorvex::platform {

/// A phone pauses a game while another app is in front, and the game counts on hearing of that. A desktop does not,
/// so the stand-ins that send the player elsewhere play the pause themselves.
inline void LeaveGameAndReturn() {
    if (engine::App().IsPaused()) return;
    engine::App().SetPaused(true);
    engine::App().SetPaused(false);
}

}  // namespace quorvex::platform
