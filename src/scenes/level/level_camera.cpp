/*
 * Creates the camera for a level's set, along with the marker nodes from which its size fitter
 * learns what must stay in view and which parts of the screen are taken.
 */
#include "scenes/level/level_camera.h"

#include "flow/camera/camera_helper.h"
#include "flow/camera/overlay_camera.h"
#include "scenes/kit/layers.h"
#include "scenes/kit/stage.h"
#include "scenes/level/level_layout.h"

namespace quorvex::scenes {

LevelCamera BuildLevelCamera(Node& parent, Node& set, std::string_view tag) {
    using level_layout::kBannerHeight;
    constexpr float kHalfWidth = Screen::kDesignSize.x / 2;

    Node& node = parent.AddChild("LevelCamera");
    auto& camera = node.Add<Camera>({.subject = set, .tag = std::string(tag)});
    node.Add<flow::CameraHelper>({.cam = camera});
    node.Add<flow::OverlayCamera>({.overlayCam = camera});
    // The first two markers belong to the set and span its design area from (-540, 775) to (540,
    // horizon). The other four belong to the parent and outline the strips taken at the top, down
    // to the banner's lower edge below the notch, and at the bottom, from the horizon down.
    auto& fitter = node.Add<flow::CameraSizeFitter>({
        .topLeftCornerReferenceObject = set.AddChild().At(anchor::kCenter, level_layout::FromCenter(0, kBannerHeight)),
        .bottomRightCornerReferenceObject = set.AddChild().At(anchor::kCenter, {kHalfWidth, kit::kLevelHorizon}),
        .topReferenceObjectTopLeft = parent.AddChild().At(anchor::kTopLeft),
        .topReferenceObjectBottomRight =
            kit::SafeArea(parent, "").AddChild().At(anchor::kTopRight, {0, -kBannerHeight}),
        .bottomReferenceObjectTopLeft = parent.AddChild().At(anchor::kLeft, {0, kit::kLevelHorizon}),
        .bottomReferenceObjectBottomRight = parent.AddChild().At(anchor::kBottomRight),
    });
    return {camera, fitter};
}

}  // namespace quorvex::scenes
