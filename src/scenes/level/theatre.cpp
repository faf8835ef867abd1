/*
 * Furnishes the stage around the board: the seats with their avatars, the two backdrops, the
 * camera with the world's effects, and the timer. BuildTheatre runs these steps in turn, and each
 * leaves its component on a scene node, in most cases with an entry in the scene's parts. The
 * backdrops must precede the world, because both add children to the backdrop layer and the gloom
 * has to lie over the stages.
 */
#include "scenes/level/theatre.h"

#include "flow/camera/camera_manager.h"
#include "gameplay/seats/avatar_socket_contoller.h"
#include "gameplay/stage/bg_scene_controller.h"
#include "gameplay/stage/main_level_world.h"
#include "gameplay/timer/main_level_timer.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_camera.h"
#include "scenes/level/stage_props.h"

namespace quorvex::scenes {
namespace {

using level_layout::FromCenter;

// A name plate 324 wide shrinks to 272 on a side seat, so its inner edge is 354 - 136 = 218 from
// the middle. The score, 348 wide, reaches 191 when it bounces to 1.1, which leaves about 27
// between them.
constexpr float kSideScale = 0.84f, kCenterScale = 1.42f;
/// The side seats stand far enough out that their name plates keep a gap to the score between them as it bounces.
constexpr Vec2 kCenterSeat = FromCenter(540, 466), kRightSeat = FromCenter(894, 544), kLeftSeat = FromCenter(186, 544);

// Avatars are made on demand by the callback, all at the centre seat's position. It is given the
// smallest scale among the sockets, so a smaller seat would need its own scale passed there.
void BuildSeats(LevelScene& scene) {
    scene.parts.avatarSocketContoller = scene.set.AddChild("Seats").Add<gameplay::AvatarSocketContoller>({
        .avatarPrefab = [](Node& parent) -> auto& { return BuildAvatar(parent, kCenterSeat, kSideScale); },
        .sockets = {{kCenterSeat, kCenterScale}, {kRightSeat, kSideScale}, {kLeftSeat, kSideScale}},
    });
}

Node& BuildSign(Node& stage, std::string name, std::string_view board, LocalizationContents words) {
    // The sign hangs 688 above the stage's centre. Its upper chains are centred another 552
    // higher, at 1240, well past the design's top edge at 960, and the board is drawn over the
    // chains.
    Node& sign = stage.AddChild(std::move(name)).At(anchor::kCenter, FromCenter(540, 272));
    for (const float x : {-280.f, 280.f}) {
        for (const float y : {240.f, 552.f}) kit::Picture(sign, "", "wheel/chain").At(anchor::kCenter, {x, y});
    }
    kit::Picture(sign, "", board);
    kit::Icon(sign, "", "icon/lucky_spin", 137).At(anchor::kCenter, {0, 152});
    kit::Text(sign, "signText", words, kit::Gilded(104)).At(anchor::kCenter, {0, 14}).Sized({720, 150});
    return sign;
}

void BuildBackdrops(LevelScene& scene) {
    auto backdrops = LightStage(kit::LevelStage(scene.backdrop));
    Node& wheelStage = kit::WheelStage(scene.backdrop);
    // The wheel's stage is added after the level's stage and would cover it if it started active.
    wheelStage.SetActive(false);
    backdrops.slotwheelBG = wheelStage;
    backdrops.goodLuckSign = BuildSign(wheelStage, "goodLuckSign", "wheel/sign", LocalizationContents::GOOD_LUCK);
    backdrops.getRichSign = BuildSign(wheelStage, "getRichSign", "wheel/sign_lucky", LocalizationContents::GET_RICH);
    scene.parts.bgSceneController = scene.backdrop.Add<gameplay::BGSceneController>(std::move(backdrops));
}

// The coins fly up in a fan of 50 degrees to either side of vertical. Flutter aside, the fastest
// one, at 1700, rises about 516 units against the gravity of 2800 and is back at its start after
// 1.2 seconds.
ParticleSystem& BuildMoneyBurst(Node& parent) {
    return parent.AddChild("moneyParticle")
        .Sized({300, 100})
        .Add<ParticleSystem>({
            .sprite = "icon/coin",
            .lifetime = {1, 1.5f},
            .speed = {700, 1700},
            .size = {64, 120},
            .direction = {40, 140},
            .spin = {-200, 200},
            .flutter = {0.5f, 2},
            .gravity = {0, -2800},
            .fadeOut = 0.2f,
        });
}

void BuildWorld(LevelScene& scene) {
    const LevelCamera camera = BuildLevelCamera(scene.backdrop, scene.set, flow::kMainLevelCameraTag);
    // The board's centre is at -84 and half its height is 250, so this point lies at 166. As a
    // child of the set, its marker stays with the board.
    const Vec2 boardTop = level_layout::kBoardCenter + Vec2{0, level_layout::kBoardSize.y / 2};

    scene.parts.cameraSizeFitter = camera.fitter;
    scene.parts.mainLevelWorld = scene.backdrop.Add<gameplay::MainLevelWorld>({
        .sceneCam = camera.camera,
        .moneyParticle = BuildMoneyBurst(scene.wheel),
        .loseStateBgImage = BuildGloom(scene.backdrop),
        .boardTopPointReference = scene.set.AddChild().At(anchor::kCenter, boardTop),
        .LevelEndTopUILayerReference = scene.set.AddChild().At(anchor::kCenter, FromCenter(540, 440)),
    });
}

void BuildTimer(LevelScene& scene) {
    gameplay::Countdown& clock = BuildClock(scene.ui, "MainLevelTimer");
    // Shares the node with the countdown that it drives.
    clock.GetNode().Add<gameplay::MainLevelTimer>(clock);
}

}  // namespace

void BuildTheatre(LevelScene& scene) {
    BuildSeats(scene);
    BuildBackdrops(scene);
    BuildWorld(scene);
    BuildTimer(scene);
}

}  // namespace quorvex::scenes
