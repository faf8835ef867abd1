#pragma once

#include <string_view>

#include "flow/camera/camera_size_fitter.h"

namespace quorvex::scenes {

struct LevelCamera {
    Camera& camera;
    flow::CameraSizeFitter& fitter;
};

/// A camera on a level's set, which stands the set on the horizon and keeps it below the notch and the banner.
/// The parent covers the stage.
LevelCamera BuildLevelCamera(Node& parent, Node& set, std::string_view tag);

}  // namespace quorvex::scenes
