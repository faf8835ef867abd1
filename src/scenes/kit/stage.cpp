/*
 * Builds four stages from shared layers. BareStage lays a backdrop and a floor that ends at the
 * horizon, and each builder then adds its own scenery and returns the stage group. Children draw
 * in the order they are added, so a layer's place in the sequence decides what covers it. Heights
 * count from the middle of the stage, with negative ones below it.
 */
#include "scenes/kit/stage.h"

#include "core/ui/top_layer_notch_adjust.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/layers.h"
#include "scenes/kit/pictures.h"

namespace quorvex::scenes::kit {
namespace {

/// Curtains stand a little in front of the horizon.
constexpr float kCurtainDrop = 94;

/// The part of the stage from a height, counted from its middle, up to its top.
Node& Above(Node& stage, std::string name, float height) {
    // Raising the lower anchor to the middle makes the bottom inset count from there: a height of
    // -250 puts the lower edge 250 below the middle, while the top edge stays with the parent's.
    Node& part = stage.AddChild(std::move(name)).Stretch({.bottom = height});
    part.anchorMin.y = 0.5f;
    return part;
}

Node& BareStage(Node& parent, std::string_view backdrop, float horizon, std::string_view boards = "stage/floor") {
    Node& stage = Group(parent, "stage");
    Backdrop(stage, backdrop)->blocksTouches = true;
    // The upper anchor sits at the middle, so a horizon of -250 becomes an inset of 250 below it.
    // The width is fixed, so the boards do not squeeze on a narrow stage.
    Node& floor = Picture(stage, "floor", boards).Stretch({.top = -horizon});
    floor.anchorMin.x = floor.anchorMax.x = floor.anchorMax.y = 0.5f;
    floor.size.x = Screen::kWidestStage;
    return stage;
}

void HangCurtains(Node& stage, std::string_view sprite, float horizon) {
    Node& curtains = Above(stage, "curtains", horizon - kCurtainDrop);
    for (const float side : {0.f, 1.f}) {
        // Both curtains pivot on their left edge. For the right one `side` is 1, so its scale is 1
        // - 2 = -1 and it spreads inwards from the right edge. Between anchors 0 and 1, a height
        // of 0 means as tall as the parent.
        Node& curtain = Picture(curtains, "curtain", sprite).Pivoted(anchor::kLeft);
        curtain.anchorMin = {side, 0};
        curtain.anchorMax = {side, 1};
        curtain.size.y = 0;
        curtain.scale.x = 1 - 2 * side;
    }
}

Node& HangValance(Node& stage, std::string_view sprite) {
    Node& valance = Picture(stage, "valance", sprite).Pivoted(anchor::kTop).At(anchor::kTop);
    // Fills 600 units above the valance, so that lowering it does not bare the backdrop.
    Fill(valance, "loft", kNight).Pivoted(anchor::kBottom).At(anchor::kTop).Sized({0, 600}).StretchAcross();
    valance.Add<core::TopLayerNotchAdjust>({});
    return valance;
}

}  // namespace

Node& HomeStage(Node& parent) {
    Node& stage = BareStage(parent, "stage/backdrop_home", kHomeHorizon);
    Glow(stage, {960, 140}, 0.7f).At(anchor::kCenter, {0, kHomeHorizon - 52});
    Picture(stage, "beams", "stage/beams").At(anchor::kCenter, {0, 280});
    Picture(stage, "dust", "stage/dust").At(anchor::kCenter, {0, -70});
    Twinkles(Above(stage, "air", kHomeHorizon));
    HangCurtains(stage, "stage/curtain", kHomeHorizon);
    Picture(stage, "shade", "ui/fade")
        .Colored(kNight)
        .Pivoted(anchor::kTop)
        .At(anchor::kTop)
        .Sized({0, 480})
        .StretchAcross();
    return stage;
}

Node& LevelStage(Node& parent) {
    Node& stage = BareStage(parent, "stage/backdrop_level", kLevelHorizon);
    Picture(stage, "dust", "stage/dust").At(anchor::kCenter, {0, 390});
    Twinkles(Above(stage, "air", 200), 2);
    HangCurtains(stage, "stage/curtain_narrow", kLevelHorizon);
    HangValance(stage, "stage/valance").StretchAcross();
    return stage;
}

Node& BonusStage(Node& parent) {
    Node& stage = BareStage(parent, "bonus/backdrop", kLevelHorizon, "bonus/floor");
    Twinkles(Above(stage, "air", 200));
    HangCurtains(stage, "bonus/curtain", kLevelHorizon);
    Picture(stage, "", "bonus/hoard").Pivoted(anchor::kLeft).At(anchor::kLeft, {0, kLevelHorizon - 30});
    // Mirrored about its left pivot, the heap spreads inwards from the right edge.
    Picture(stage, "", "bonus/hoard").Pivoted(anchor::kLeft).At(anchor::kRight, {0, kLevelHorizon - 30}).Mirrored();
    HangValance(stage, "bonus/valance");
    return stage;
}

Node& WheelStage(Node& parent) {
    Node& stage = BareStage(parent, "stage/backdrop_wheel", kWheelHorizon);
    Twinkles(Above(stage, "air", kWheelHorizon));
    return stage;
}

}  // namespace quorvex::scenes::kit
