#pragma once

#include <string>

#include "gameplay/seats/avatar.h"
#include "gameplay/stage/bg_scene_controller.h"
#include "gameplay/timer/countdown.h"

namespace quorvex::scenes {

// What stands on the stage in either kind of level.

/// It has no size until it is seated; `smallestScale` is that of the smallest seat, where its name must still be read.
gameplay::Avatar& BuildAvatar(Node& parent, Vec2 position, float smallestScale);
/// Hangs the spotlights on a stage that has curtains.
gameplay::BGSceneController::Setup LightStage(Node& stage);
/// The darkness of a lost level, inactive and transparent.
Image& BuildGloom(Node& backdrop);
/// In the top right corner, below the notch and the banner and behind the rest of `ui`.
gameplay::Countdown& BuildClock(Node& ui, std::string name);

}  // namespace quorvex::scenes
