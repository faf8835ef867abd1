#pragma once

#include "app/game_options.h"

namespace quorvex::soak {

/// Leaves the data folder as one of four kinds of player would have it, by the seed: a newcomer, a beginner, one on
/// the doorstep of the league, or a member of it.
void PrepareSave(const app::GameOptions& options);

}  // namespace quorvex::soak
