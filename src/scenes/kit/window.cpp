/*
 * Builds popup windows as a column whose frame grows with its content. Window makes the frame and
 * a header that holds the marquee, and TitleOf and CloseButton find that header again through the
 * marquee's name. The other functions append a row or a picture to whatever column they are given,
 * so the order of calls is the order from top to bottom.
 */
#include "scenes/kit/window.h"

#include "scenes/kit/behaviours/width_sharer.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/readouts.h"

namespace quorvex::scenes::kit {
namespace {

constexpr float kWindowWidth = 924;
/// The part of the card that the marquee hangs over.
constexpr float kHeaderHeight = 126;
constexpr float kFooterHeight = 88;
constexpr float kWidestButton = 520;

// Works on what Window returns, since the lookup relies on the name "marquee" given there. Rename
// both together.
Node& HeaderOf(Node& window) {
    return *Handle<Node>(window.Find("marquee"))->Parent();
}

}  // namespace

Node& Window(Node& layer, std::string name, const Words& title, const Family& marquee) {
    // It sits low by half of what the marquee stands above the frame.
    const auto frame = Picture(layer, std::move(name), "ui/popup_frame").Hidden().At(anchor::kCenter, {0, -64});
    frame->blocksTouches = true;
    // The height starts at 0 because the fitting stack below sets it from the children.
    Node& window = frame.Sized({kWindowWidth, 0});
    window.Add<Stack>({.spacing = kGap, .paddingEnd = kFooterHeight, .fit = true});

    Node& header = window.AddChild().Sized({kWindowWidth, kHeaderHeight});
    const Plate sign = Marquee(header, "marquee", title, marquee);
    sign.node.At(anchor::kTop, {0, -8});
    sign.label.Named("title");
    return window;
}

Piece<Label> TitleOf(Node& window) {
    return *Handle<Label>(HeaderOf(window).GetInChildren<Label>());
}

ButtonPiece CloseButton(Node& window, std::string name) {
    return RoundCloseButton(HeaderOf(window), std::move(name)).At(anchor::kTopRight, {-28, -28});
}

Piece<Image> Illustration(Node& window, std::string_view sprite, std::string name) {
    const auto card = Picture(window, "illustration", "picture/backdrop");
    auto picture = Picture(card, std::move(name), sprite);
    picture->fit = ImageFit::Contain;
    return picture;
}

Piece<Label> Paragraph(Node& window, const Words& words, std::string name) {
    return TextBlock(window, std::move(name), words, OnCream(), kContentWidth - kGap);
}

Node& ButtonRow(Node& window, float height) {
    Node& row = window.AddChild().Sized({kContentWidth, height});
    // Sharer and stack must use the same gap, or the widths would not add up. Two active buttons
    // get (776 - 24) / 2 = 376 each; a lone one stops at 520.
    row.Add<WidthSharer>(kGap, kWidestButton);
    row.Add<Stack>({.axis = Axis::Horizontal, .spacing = kGap});
    return row;
}

Node& SettingRow(Node& window, std::string name, std::string_view icon, const Words& caption, float controlWidth) {
    Node& row = CardInset(window, std::move(name), {kContentWidth, kTouchArea.y});
    Icon(row, "icon", icon, 92).At(anchor::kLeft, {70, 0});
    // With a control 172 wide, the caption ends 172 + 48 = 220 short of the right edge, which
    // leaves it 776 - 136 - 220 = 420.
    Text(row, "caption", caption, OnCream().Left()).Stretch({.left = 136, .right = controlWidth + kGroupGap});
    return row;
}

}  // namespace quorvex::scenes::kit
