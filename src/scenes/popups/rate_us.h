/*
 * Declares the builder that fills a given layer with the rate-us popup.
 */
#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

void BuildRateUsPopup(Node& layer);

}  // namespace quorvex::scenes
