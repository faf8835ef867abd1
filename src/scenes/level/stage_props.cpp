/*
 * Makes the stage pieces that a level's builder puts together: avatars, spotlights, the darkness
 * after a loss and the clock. Each function adds its nodes under the given parent and returns a
 * component, or in LightStage a setup that the caller completes before use. Several pieces start
 * invisible and wait for their component to show them.
 */
#include "scenes/level/stage_props.h"

#include "core/ui/top_layer_notch_adjust.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

/// A beam of light from a lamp on the stage's edge. At no angle it points down.
kit::Piece<Image> Spotlight(Node& parent, Vec2 lamp, float degrees) {
    // The pivot at the top keeps the lamp in place while the beam turns around it. From the top
    // left, 32 degrees point down and to the right; from the bottom left, 160 degrees point up and
    // to the right.
    auto beam = kit::Picture(parent, "", "stage/spotlight").Pivoted(anchor::kTop).At(lamp).Sized({460, 1500});
    beam->additive = true;
    return beam.Turned(degrees).Faded(0);
}

}  // namespace

gameplay::Avatar& BuildAvatar(Node& parent, Vec2 position, float smallestScale) {
    Node& node = parent.AddChild().At(anchor::kCenter, position);
    node.scale = Vec2{0};
    Node& glow = node.AddChild();
    kit::Glow(glow, Vec2{352}, 0.85f);
    auto sparks = kit::Twinkles(node.AddChild().At(anchor::kCenter, {0, 30}).Sized({310, 230}), 7);
    // Both steps are needed: this one keeps the sparks from starting when the node is enabled, and
    // Stop ends what may be running already.
    sparks->settings.playOnEnable = false;
    sparks->settings.additive = true;
    sparks->Stop();
    const auto picture = kit::Avatar(node, "");

    Node& plate = kit::Picture(node, "", "level/name_plate").At(anchor::kCenter, {0, -126}).Sized({324, 81});
    auto name = kit::Text(plate, "nameText", "", kit::Quiet(38).Colored(Color::Hex(0xE4D8FF)).Untrusted());
    // Dividing by the scale keeps the name legible after shrinking. At 0.84, for instance, a limit
    // of 21 would become 25 here and appear as 21 again.
    name->style.minSize = std::ceil(kit::kSmallestText / smallestScale);
    return node.Add<gameplay::Avatar>({
        .avatarSpriteRenderer = picture.portrait,
        .frameSprite = picture.frame,
        .nameText = name.Stretch({12, 4, 12, 0}),
        .namePlate = plate.Add<CanvasGroup>(),
        .glow = glow.Add<CanvasGroup>(),
        .frameEffect = sparks,
        .unhighlightedColor = Color::Hex(0xD8CEF0),
    });
}

gameplay::BGSceneController::Setup LightStage(Node& stage) {
    // Behind the curtains and the valance.
    Node& lights = stage.AddChild().Stretch();
    // Takes over the curtains' index, which moves them one place forward. The result of Find is
    // used unchecked, so the stage must have a child of that name.
    lights.SetSiblingIndex(stage.Find("curtains")->SiblingIndex());
    auto followSpot = kit::Picture(lights, "", "stage/spotlight").Pivoted(anchor::kTop).Stretch({.bottom = 155});
    Node& beam = followSpot;
    // Anchored between the stage's centre and its top edge, the beam grows with the stage and ends
    // 155 above the centre; at a height of 1920 it is 805 long. Both anchors share one x, so the
    // width comes from `size.x`.
    beam.anchorMin = anchor::kCenter;
    beam.anchorMax = anchor::kTop;
    beam.size.x = 560;
    return {
        .gameplayBG = stage,
        .spotlights = {followSpot, Spotlight(lights, anchor::kTopLeft, 32), Spotlight(lights, anchor::kTopRight, -32),
                       Spotlight(lights, anchor::kBottomLeft, 160), Spotlight(lights, anchor::kBottomRight, -160)},
        .skyEffect = stage.GetInChildren<ParticleSystem>(),
        .winningColor = {kit::kGold.WithAlpha(0.5f), kit::kGem.WithAlpha(0.5f), kit::kVelvet.WithAlpha(0.6f)},
    };
}

Image& BuildGloom(Node& backdrop) {
    const auto gloom = kit::Fill(backdrop, "loseStateBgImage", kit::kNight).Faded(0).Hidden();
    // Lets 28 percent of what lies behind the fill show through.
    gloom->tint.a = 0.72f;
    return *gloom;
}

gameplay::Countdown& BuildClock(Node& ui, std::string name) {
    Node& strip = ui.AddChild().At(anchor::kTop).Pivoted(anchor::kTop).StretchAcross();
    // The layers of `ui` may exist by now, and a new child would lie in front of them.
    strip.SetSiblingIndex(0);
    strip.Add<core::TopLayerNotchAdjust>({});
    const auto clock = kit::Counter(strip, std::move(name), "icon/clock");
    clock.label.Named("timerText")->style.size = 44;
    clock.node.At(anchor::kTopRight, {-154, -137});
    return clock.node.Add<gameplay::Countdown>({.timerText = clock.label, .warningColor = kit::Coral.top});
}

}  // namespace quorvex::scenes
