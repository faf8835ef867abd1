#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The windows that trade gems, money or an ad for something.
void BuildOfferPopups(Node& popups);

}  // namespace quorvex::scenes
