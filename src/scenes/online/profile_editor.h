#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The tab that edits the backend account, and its manager. It needs the waiting screen in its scene.
void BuildProfileEditor(Node& root);

}  // namespace quorvex::scenes
