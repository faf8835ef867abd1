/*
 * Decides how a wheel slot looks, on the drum and on the cards that show a spin's result. FamilyOf
 * maps the slot's type to a colour family, and the band, the outlined texts and the slabs take
 * their colours from it, which keeps a slot recognisable from one place to the next. The two
 * painters build on Slab; the plaque reuses SlotLabel, while the upright card stacks a picture and
 * an amount. They only add children and clear nothing that `card` already holds.
 */
#include "scenes/level/wheel/slot_look.h"

#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using gameplay::SlotWheelUnit;
using enum gameplay::SlotWheelUnitType;

// clang-format off
constexpr kit::Family kPink{"pink", Color::Hex(0xFF9AD5), Color::Hex(0xF557B0), kit::kVelvet, Color::Hex(0x9A1A6C), Color::Hex(0x5E0F4A)};
constexpr kit::Family kCyan{"cyan", Color::Hex(0x9CF7F5), kit::kGem, Color::Hex(0x17AECB), Color::Hex(0x0F7896), Color::Hex(0x0B4762)};
constexpr kit::Family kSilver{"silver", Color{}, Color::Hex(0xD9DDF2), Color::Hex(0xB4BBDD), Color::Hex(0x7A80B0), Color::Clear()};
constexpr kit::Family kBlack{"black", Color::Hex(0x46346E), Color::Hex(0x2A1A4E), Color::Hex(0x1A0E38), Color::Hex(0x0E0524), Color::Hex(0x0E0524)};
// clang-format on

/// No two neighbours on either wheel share a colour.
const kit::Family& FamilyOf(const SlotWheelUnit& slot) {
    switch (slot.type) {
        case _500_Dollars:
        case _1000_Dollars: return kit::Green;
        case _750_Dollars: return kCyan;
        case _1250_Dollars:
        case _3000_Dollars: return kit::Violet;
        case _1500_Dollars:
        case _4500_Dollars: return kit::Blue;
        case _1750_Dollars: return kit::Coral;
        case _7500_Dollars: return kPink;
        case _50000_Dollars: return kit::Gold;
        case SKIP_TURN: return kSilver;
        // BANKRUPT lands here, as does any type without a case of its own.
        default: return kBlack;
    }
}

kit::Piece<Label> SlotText(Node& parent, const SlotWheelUnit& slot, float size) {
    kit::Style outlined = kit::Outlined(size, FamilyOf(slot));
    outlined.outline *= 1.3f;
    if (slot.IsMoney()) return kit::Text(parent, "slotText", std::to_string(slot.m_money), outlined);
    if (slot.type == BANKRUPT) {
        return kit::Text(parent, "slotText", LocalizationContents::BANKRUPT, outlined.Colored(Color::Hex(0xFF6B72)));
    }
    // Every slot that is neither money nor BANKRUPT reads as a skipped turn. Its text is plain and
    // leaves the family's outline unused.
    return kit::Text(parent, "slotText", LocalizationContents::SKIP_TURN, kit::Plain(size).Colored(kit::kLetterInk));
}

kit::Piece<Image> Rounded(Node& parent, Edges inset, float radius, Color color) {
    constexpr float kSpriteRadius = 32;
    auto shape = kit::Picture(parent, "", "ui/rounded").Stretch(inset).Colored(color);
    // The sprite's own corners count as 32, so a radius of 72 scales its border by 2.25.
    shape->borderScale = radius / kSpriteRadius;
    return shape;
}

/// A glossy slab in a family's colours. Gives its face.
Node& Slab(Node& parent, const kit::Family& family, float radius) {
    // Each layer is a child of the one before and inset in it: the outline shows as a rim of 6,
    // and the lip as a strip of 14 below the face. Inner radii shrink with the insets to keep the
    // curves parallel. `radius` must exceed 14, or nothing is left for the gloss; the smallest
    // used here, 36, leaves 22.
    constexpr float kOutline = 6, kLip = 14;
    Node& outline = Rounded(parent, {}, radius, kit::kInk);
    Node& lip = Rounded(outline, Edges::All(kOutline), radius - kOutline, family.lip);
    const auto face = Rounded(lip, {.bottom = kLip}, radius - kOutline, family.top);
    face->bottomColor = family.bottom;
    Node& gloss = Rounded(face, {10, 0, 10, 8}, radius - 14, Color{}.WithAlpha(0.2f));
    // Lifts the lower edge, so the gloss covers only the top 42 percent of the face.
    gloss.anchorMin.y = 0.58f;
    return face;
}

}  // namespace

Node& SlotBand(Node& parent, const SlotWheelUnit& slot, float width) {
    // The family's name completes the sprite's name, as in "wheel/band_cyan", so a new family
    // needs a band picture too.
    return kit::Picture(parent, "", fmt::format("wheel/band_{}", FamilyOf(slot).name)).Sized({width, 0});
}

Node& SlotLabel(Node& parent, const SlotWheelUnit& slot) {
    constexpr float kDigitWidth = 72, kCoin = 98;
    Node& label = parent.AddChild();
    if (!slot.IsMoney()) {
        SlotText(label, slot, 88).Sized({530, 140});
        return label;
    }
    const auto amount = SlotText(label, slot, 104);
    // Estimates the width from the digit count, so that coin and amount are centred as one. For
    // "500" it is 3 * 72 = 216: the digits run from -59 to 157 and the coin, centred at -116, from
    // -165 to -67.
    const float width = kDigitWidth * static_cast<float>(amount->Text().size());
    amount.Sized({width + 60, 160}).At(anchor::kCenter, {kCoin / 2, 4});
    kit::Icon(label, "", "icon/coin", kCoin).At(anchor::kCenter, {-width / 2 - 8, 0});
    return label;
}

void PaintSlotPlaque(Node& card, const SlotWheelUnit& slot) {
    Node& frame = Slab(card, kit::Gold, 72);
    // The inner radius is the frame's 72 less the inset of 20, so the gold border keeps its width
    // round the corners.
    Node& face = Slab(frame.AddChild().Stretch(Edges::All(20)), FamilyOf(slot), 52);
    SlotLabel(face, slot).scale = Vec2{1.42f};
}

void PaintSlotCard(Node& card, const SlotWheelUnit& slot) {
    Node& face = Slab(card, FamilyOf(slot), 36);
    if (slot.IsMoney()) {
        // The amount is the card's news: the line beneath soon speaks of the letter instead.
        kit::Icon(face, "", "icon/coin", 112).At(anchor::kCenter, {0, 52});
        SlotText(face, slot, 66).Sized({220, 100}).At(anchor::kCenter, {0, -50});
        return;
    }
    const std::string_view picture = slot.type == BANKRUPT ? "picture/bankrupt" : "picture/skip_turn";
    kit::Icon(face, "", picture, 210).At(anchor::kCenter, {0, 4});
}

}  // namespace quorvex::scenes
