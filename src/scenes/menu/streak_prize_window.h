/*
 * Declares the function that adds the streak's prize window to `popups`.
 */
#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

void BuildStreakPrizeWindow(Node& popups);

}  // namespace quorvex::scenes
