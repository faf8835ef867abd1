/*
 * Checks the cameras on nodes built by hand. The first test lets a CameraSizeFitter place a board
 * between marker nodes and reads the result back from the board's world rectangle. The second adds
 * overlay cameras and reads the effect from the base camera's overlay list and from the static
 * lookups of CameraManager.
 */
#include "flow/camera/camera_helper.h"
#include "flow/camera/camera_manager.h"
#include "flow/camera/camera_size_fitter.h"
#include "flow/camera/overlay_camera.h"
#include "support/app_test.h"

namespace quorvex::flow {
namespace {

using CameraTest = test::AppTest;

Node& Marker(Node& parent, Vec2 position) {
    return parent.AddChild("Marker").At(anchor::kCenter, position);
}

TEST_F(CameraTest, TheBoardFillsTheRoomAndStandsOnTheLowerStrip) {
    Node& level = NewNode().Stretch();
    Node& world = level.AddChild("World");
    // The board starts off centre, so the expected rectangles, centred on x = 0, need a shift as
    // well as a change of scale.
    Node& board = world.AddChild("Board").At(anchor::kCenter, {3, 7});
    level.Add<CameraHelper>({.cam = level.Add<Camera>({.subject = world})});
    // The room is 1080 by 540, from 100 to 640.
    const auto& fitter = level.Add<CameraSizeFitter>({
        .topLeftCornerReferenceObject = board.AddChild("TopLeft").At(anchor::kTopLeft),
        .bottomRightCornerReferenceObject = board.AddChild("BottomRight").At(anchor::kBottomRight),
        .topReferenceObjectTopLeft = Marker(level, {-540, 960}),
        .topReferenceObjectBottomRight = Marker(level, {540, 640}),
        .bottomReferenceObjectTopLeft = Marker(level, {-540, 100}),
        .bottomReferenceObjectBottomRight = Marker(level, {540, -960}),
    });

    // At 10 by 4 the width is the limit: 1080 / 10 = 108 per unit, so the height is 432 and the
    // top is 100 + 432 = 532. At 4 by 4 the height is: 540 / 4 = 135, so the width is 540.
    const std::pair<Vec2, Rect> cases[] = {{{10, 4}, {{-540, 100}, {540, 532}}}, {{4, 4}, {{-270, 100}, {270, 640}}}};
    for (const auto& [size, expected] : cases) {
        board.size = size;
        fitter.Adjust();
        EXPECT_LT(glm::distance(board.WorldRect().min, expected.min), 0.1f) << size.x;
        EXPECT_LT(glm::distance(board.WorldRect().max, expected.max), 0.1f) << size.x;
    }
}

TEST_F(CameraTest, ALevelCameraIsStackedAndKnownWhileEnabled) {
    NewNode().Add<CameraManager>();
    const auto& menu = NewNode().Add<Camera>({});
    const auto addOverlay = [this](std::string tag) -> Handle<Camera> {
        auto& camera = NewNode().Add<Camera>({.tag = std::move(tag)});
        camera.GetNode().Add<OverlayCamera>({.overlayCam = camera});
        return camera;
    };
    // The empty tag still gets a camera stacked, but no lookup finds it.
    const auto level = addOverlay("MainLevel"), untagged = addOverlay("");
    EXPECT_EQ(menu.overlays, (std::vector{level, untagged}));
    EXPECT_EQ(CameraManager::MainLevelCamera(), level);
    EXPECT_FALSE(CameraManager::BonusLevelCamera());

    level->SetActive(false);
    EXPECT_EQ(menu.overlays, std::vector{untagged});
    EXPECT_FALSE(CameraManager::MainLevelCamera());
}

}  // namespace
}  // namespace quorvex::flow
