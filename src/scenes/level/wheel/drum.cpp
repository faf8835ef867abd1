/*
 * Assembles the node trees of the spinning wheels and hangs a SlotWheel on each. The three public
 * builders pick a slot table, sprites and labels, and all of them end in Drum, directly or through
 * StandingWheel. Drum turns the table into one band and one label per slot, then passes table,
 * slices and both pin arms to the SlotWheel. Parts added later lie over earlier ones, so the order
 * of the calls is the order of the layers.
 */
#include "scenes/level/wheel/drum.h"

#include "level_ui/effects/shine_image_effect.h"
#include "scenes/kit/kit.h"
#include "scenes/level/wheel/slot_look.h"

namespace quorvex::scenes {
namespace {

using gameplay::SlotTable;
using gameplay::SlotWheel;

constexpr float kRadius = 520, kBandWidth = 664;

/// The sprite is the right one of the two.
void MirroredPair(Node& body, std::string_view sprite, Vec2 right) {
    kit::Picture(body, "", sprite).At(anchor::kCenter, right);
    kit::Picture(body, "", sprite).At(anchor::kCenter, {-right.x, right.y}).Mirrored();
}

/// `side` is 1 for the right pin and -1 for the left. Gives the node that turns about its bolt.
Node& Pin(Node& body, float side) {
    // The arm's origin is the bolt, and the picture hangs 40 inward from it: at 440 - 40 = 400 on
    // the right and at -400 on the left. A scale of -1 flips the left one, so one sprite serves
    // both.
    Node& arm = body.AddChild().At(anchor::kCenter, {440 * side, 0});
    kit::Picture(arm, "", "wheel/pin").At(anchor::kCenter, {-40 * side, 0}).GetNode().scale.x = side;
    return arm;
}

using LabelMaker = Node& (*)(Node& parent, const gameplay::SlotWheelUnit& slot);

std::vector<SlotWheel::Slice> Slices(Node& body, const SlotTable& table, LabelMaker label) {
    kit::Picture(body, "", "wheel/back").Sized({kBandWidth, 2 * kRadius});
    // Bands and labels get a holder each, so that no band can cover a neighbour's label.
    Node& bands = body.AddChild();
    Node& labels = body.AddChild();
    std::vector<SlotWheel::Slice> slices;
    for (const auto& slot : table.SlotWheelUnits()) {
        slices.push_back({.band = SlotBand(bands, slot, kBandWidth), .label = label(labels, slot)});
    }
    kit::Picture(body, "", "wheel/shade");
    return slices;
}

/// A coin on each band that pays, and nothing to read.
Node& CoinMark(Node& parent, const gameplay::SlotWheelUnit& slot) {
    constexpr float kCoin = 120;
    Node& mark = parent.AddChild();
    if (slot.IsMoney()) kit::Icon(mark, "", "icon/coin", kCoin);
    return mark;
}

SlotWheel& Drum(Node& body, SlotTable table, std::string_view rail, LabelMaker label = SlotLabel) {
    // Must come before the SlotWheel is added, because `table` is moved away there.
    auto slices = Slices(body, table, label);
    MirroredPair(body, rail, {342, 0});
    kit::Picture(body, "", "wheel/highlight").Sized({732, 236});
    return body.Add<SlotWheel>({
        .table = std::move(table),
        .slices = std::move(slices),
        .radius = kRadius,
        .pinArmLeft = Pin(body, -1),
        .pinArmRight = Pin(body, 1),
    });
}

SlotWheel& StandingWheel(Node& body, SlotTable table, std::string_view rail, std::string_view stand) {
    MirroredPair(body, stand, {393, -260});
    // Reaches from -570 to -510, past the drum's lower edge at -520. It goes in before the drum,
    // which then lies over the overlap.
    kit::Fill(body, "", kit::kNight).GetNode().At(anchor::kCenter, {0, -540}).Sized({kBandWidth, 60});
    SlotWheel& wheel = Drum(body, std::move(table), rail);
    kit::Picture(body, "", "wheel/base").At(anchor::kCenter, {0, -604});
    return wheel;
}

void AddShine(Node& body) {
    Node& window = body.AddChild().Sized({kBandWidth, 2 * kRadius});
    window.Add<Mask>();
    // The quarter turn makes 460 by 664 into 664 wide and 460 high, so the gleam spans the bands
    // exactly.
    const auto gleam = kit::Picture(window, "", "ui/shine").Sized({460, kBandWidth}).Turned(90).Faded(0.4f);
    gleam->additive = true;
    window
        .Add<level_ui::ShineImageEffect>(
            {.gleam = gleam, .initialScrollPos = {0, -kRadius}, .lastScrollPos = {0, kRadius}, .shineDureation = 1.2f})
        .EffectStart(true);
    // These hang on the body and not in the masked window, so they can show beyond the bands.
    kit::Twinkles(body.AddChild().Sized({980, 1100}), 12);
}

}  // namespace

SlotWheel& BuildPictureDrum(Node& parent) {
    return Drum(parent.AddChild(), SlotTable::Load("main"), "wheel/rail", CoinMark);
}

SlotWheel& BuildMainWheel(Node& parent) {
    return StandingWheel(parent.AddChild("slotWheel"), SlotTable::Load("main"), "wheel/rail", "wheel/stand");
}

SlotWheel& BuildLuckyWheel(Node& parent) {
    Node& body = parent.AddChild("luckySlotWheel");
    SlotWheel& wheel = StandingWheel(body, SlotTable::Load("lucky"), "wheel/rail_lucky", "wheel/stand_lucky");
    AddShine(body);
    return wheel;
}

}  // namespace quorvex::scenes
