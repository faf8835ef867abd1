/*
 * Declares the splash scene's builder, which sets up the managers before the screen.
 */
#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

void BuildSplash(Node& root);

}  // namespace quorvex::scenes
