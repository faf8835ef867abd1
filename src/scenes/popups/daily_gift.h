/*
 * Declares the builder that adds the daily gift window to `layer`.
 */
#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

void BuildDailyGiftPopup(Node& layer);

}  // namespace quorvex::scenes
