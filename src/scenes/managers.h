#pragma once

namespace quorvex::scenes {

/// Puts the managers that last the whole run in place, unless they are there. A scene that the game can start with
/// calls this before it builds anything else.
void BuildManagers();

}  // namespace quorvex::scenes
