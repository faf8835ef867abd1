#include "scenes/level/theatre.h"

#include "core/ui/top_layer_notch_adjust.h"
#include "flow/camera/camera_manager.h"
#include "gameplay/seats/avatar_socket_contoller.h"
#include "gameplay/stage/bg_scene_controller.h"
#include "gameplay/stage/main_level_world.h"
#include "gameplay/timer/main_level_timer.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_camera.h"

namespace quorvex::scenes {
namespace {

using level_layout::FromCenter;

constexpr float kSideScale = 0.84f, kCenterScale = 1.42f;
constexpr Vec2 kCenterSeat = FromCenter(540, 466);

gameplay::Avatar& BuildAvatar(Node& parent) {
    Node& node = parent.AddChild().At(anchor::kCenter, kCenterSeat);
    node.scale = Vec2{0};
    Node& glow = node.AddChild();
    kit::Glow(glow, Vec2{352}, 0.85f);
    auto sparks = kit::Twinkles(node.AddChild().At(anchor::kCenter, {0, 30}).Sized({310, 230}), 7);
    sparks->settings.playOnEnable = false;
    sparks->settings.additive = true;
    sparks->Stop();
    const auto picture = kit::Avatar(node, "");

    Node& plate = kit::Picture(node, "", "level/name_plate").At(anchor::kCenter, {0, -126}).Sized({250, 81});
    auto name = kit::Text(plate, "nameText", "", kit::Quiet(38).Colored(Color::Hex(0xE4D8FF)).Untrusted());
    return node.Add<gameplay::Avatar>({
        .avatarSpriteRenderer = picture.portrait,
        .frameSprite = picture.frame,
        .nameText = name.Stretch({20, 4, 20, 0}),
        .namePlate = plate.Add<CanvasGroup>(),
        .glow = glow.Add<CanvasGroup>(),
        .frameEffect = sparks,
        .unhighlightedColor = Color::Hex(0xD8CEF0),
    });
}

void BuildSeats(LevelScene& scene) {
    scene.parts.avatarSocketContoller = scene.set.AddChild("Seats").Add<gameplay::AvatarSocketContoller>({
        .avatarPrefab = BuildAvatar,
        .sockets = {{kCenterSeat, kCenterScale},
                    {FromCenter(858, 544), kSideScale},
                    {FromCenter(222, 544), kSideScale}},
    });
}

/// A beam of light from a lamp on the stage's edge. At no angle it points down.
kit::Piece<Image> Spotlight(Node& parent, Vec2 lamp, float degrees) {
    auto beam = kit::Picture(parent, "", "stage/spotlight").Pivoted(anchor::kTop).At(lamp).Sized({460, 1500});
    beam->additive = true;
    return beam.Turned(degrees).Faded(0);
}

Node& BuildSign(Node& stage, std::string name, std::string_view board, LocalizationContents words) {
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
    Node& stage = kit::LevelStage(scene.backdrop);
    // Behind the curtains and the valance.
    Node& lights = stage.AddChild().Stretch();
    lights.SetSiblingIndex(stage.Find("curtains")->SiblingIndex());
    auto followSpot = kit::Picture(lights, "", "stage/spotlight").Pivoted(anchor::kTop).Stretch({.bottom = 155});
    Node& beam = followSpot;
    beam.anchorMin = anchor::kCenter;
    beam.anchorMax = anchor::kTop;
    beam.size.x = 560;

    Node& wheelStage = kit::WheelStage(scene.backdrop);
    wheelStage.SetActive(false);
    scene.parts.bgSceneController = scene.backdrop.Add<gameplay::BGSceneController>({
        .gameplayBG = stage,
        .slotwheelBG = wheelStage,
        .goodLuckSign = BuildSign(wheelStage, "goodLuckSign", "wheel/sign", LocalizationContents::GOOD_LUCK),
        .getRichSign = BuildSign(wheelStage, "getRichSign", "wheel/sign_lucky", LocalizationContents::GET_RICH),
        .spotlights = {followSpot, Spotlight(lights, anchor::kTopLeft, 32), Spotlight(lights, anchor::kTopRight, -32),
                       Spotlight(lights, anchor::kBottomLeft, 160), Spotlight(lights, anchor::kBottomRight, -160)},
        .skyEffect = stage.GetInChildren<ParticleSystem>(),
        .winningColor = {kit::kGold.WithAlpha(0.5f), kit::kGem.WithAlpha(0.5f), kit::kVelvet.WithAlpha(0.6f)},
    });
}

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
    auto gloom = kit::Fill(scene.backdrop, "loseStateBgImage", kit::kNight).Faded(0).Hidden();
    gloom->tint.a = 0.72f;
    const LevelCamera camera = BuildLevelCamera(scene.backdrop, scene.set, flow::kMainLevelCameraTag);
    const Vec2 boardTop = level_layout::kBoardCenter + Vec2{0, level_layout::kBoardSize.y / 2};

    scene.parts.cameraSizeFitter = camera.fitter;
    scene.parts.mainLevelWorld = scene.backdrop.Add<gameplay::MainLevelWorld>({
        .sceneCam = camera.camera,
        .moneyParticle = BuildMoneyBurst(scene.wheel),
        .loseStateBgImage = gloom,
        .boardTopPointReference = scene.set.AddChild().At(anchor::kCenter, boardTop),
        .LevelEndTopUILayerReference = scene.set.AddChild().At(anchor::kCenter, FromCenter(540, 440)),
    });
}

void BuildTimer(LevelScene& scene) {
    Node& strip = scene.ui.AddChild().At(anchor::kTop).Pivoted(anchor::kTop).StretchAcross();
    strip.SetSiblingIndex(0);
    strip.Add<core::TopLayerNotchAdjust>({});
    const auto clock = kit::Counter(strip, "MainLevelTimer", "icon/clock");
    clock.label.Named("timerText")->style.size = 44;
    clock.node.At(anchor::kTopRight, {-154, -137});
    clock.node.Add<gameplay::MainLevelTimer>({.timerText = clock.label, .warningColor = kit::Coral.top});
}

}  // namespace

void BuildTheatre(LevelScene& scene) {
    BuildSeats(scene);
    BuildBackdrops(scene);
    BuildWorld(scene);
    BuildTimer(scene);
}

}  // namespace quorvex::scenes
