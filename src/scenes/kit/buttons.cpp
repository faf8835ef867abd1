/*
 * Builds the kit's buttons as nested nodes: the button's own node, a "face" if it has a picture,
 * and a "content" node that carries labels and icons. Coloured shapes go through FamilyButton to
 * SkinnedButton, bare ones start from TouchArea, and AddButton adds the component in each case.
 * Size a button before labelling it, because AddLabel reads the node's height once. FaceOf,
 * LabelOf and IconOf find the parts again by node name or component type.
 */
#include "scenes/kit/buttons.h"

#include "scenes/kit/behaviours/button_skin.h"
#include "scenes/kit/behaviours/leading_icon.h"
#include "scenes/kit/layers.h"
#include "scenes/kit/pictures.h"

namespace quorvex::scenes::kit {
namespace {

using core::TarvelButton;

// As shares of a button's height.
constexpr float kLipAndShadow = 0.14f, kSideMargin = 0.16f, kIconSize = 0.52f, kIconGap = 0.04f;
constexpr float kTextSize = 0.3f, kPriceSize = 0.42f;
/// Low buttons would otherwise get text that is hard to read.
constexpr float kSmallestLabel = 46;

constexpr Color kDisabledTint = Color::Hex(0xD2CEE4);

ButtonPiece AddButton(Node& node, TarvelButton::Setup setup) {
    auto& button = node.Add<TarvelButton>(std::move(setup));
    button.smallestTouchArea = kTouchArea;
    return button;
}

// Returns the fallback itself and not a copy, so that a caller can tell from the address whether
// the named sprite was missing.
const Sprite& SpriteOr(const std::string& name, const Sprite& fallback) {
    return App().graphics.HasSprite(name) ? FindSprite(name) : fallback;
}

/// A button whose face has a picture of its own for being pressed, and perhaps one for being disabled.
ButtonPiece SkinnedButton(Node& parent, std::string name, const std::string& sprite, const std::string& disabledSprite,
                          Color outline) {
    const Sprite& normal = FindSprite(sprite);
    const Sprite& disabled = SpriteOr(disabledSprite, normal);
    Node& node = parent.AddChild(std::move(name)).Sized(normal.size);
    const auto face = Picture(node, "face", sprite).Stretch();
    TarvelButton::Setup setup{.targetGraphic = face, .animationRootTransform = face};
    // The pressed picture shows the press, so the colour stays as it was.
    setup.colors.pressed = setup.colors.normal;
    // Equal addresses mean that SpriteOr fell back, and the default disabled colour is left to do
    // the greying. With a disabled picture, the tint is for what lies on the face, and the face
    // itself is excluded from it.
    if (&disabled != &normal) {
        setup.colors.disabled = kDisabledTint;
        setup.excludeOnColorAnimation = {face};
    }
    auto button = AddButton(node, std::move(setup));
    node.Add<ButtonSkin>({.button = button,
                          .content = Group(face, "content"),
                          .normal = &normal,
                          .pressed = &SpriteOr(sprite + "_pressed", normal),
                          .disabled = &disabled,
                          .outline = outline});
    return button;
}

ButtonPiece FamilyButton(Node& parent, std::string name, std::string_view shape, const Family& family) {
    const auto sprite = [&](const Family& of) { return fmt::format("ui/{}_{}", shape, of.name); };
    auto button = SkinnedButton(parent, std::move(name), sprite(family), sprite(Grey), family.outline);
    // Lifts the bottom of the content above the drawn lip, so that labels and icons centre on the
    // rest of the face. As a share it holds for any later size: at a height of 190 it is about 27
    // units.
    FaceOf(button).anchorMin.y = kLipAndShadow;
    return button;
}

Piece<Label> AddLabel(const ButtonPiece& button, const Words& words, const Family& family, float textShare) {
    const float height = button.GetNode().size.y, margin = height * kSideMargin;
    // At a height of 190 the text gets size 57, or 80 for a price. At 136 it would get 41 and is
    // raised to 46.
    const Style style = Outlined(std::max(std::round(height * textShare), kSmallestLabel), family);
    return Text(FaceOf(button), "label", words, style).Stretch({.left = margin, .right = margin});
}

void PutIconBefore(const Piece<Label>& label, std::string_view sprite, float buttonHeight) {
    const float size = buttonHeight * kIconSize, gap = buttonHeight * kIconGap, margin = buttonHeight * kSideMargin;
    // Replaces the margins from AddLabel to make room for the icon. At a height of 190 the left
    // one grows from 30.4 to 30.4 + 98.8 + 7.6 = 136.8, while the right one stays.
    label.Stretch({.left = margin + size + gap, .right = margin});
    Icon(label, "icon", sprite, size).GetNode().Add<LeadingIcon>(label, gap);
}

}  // namespace

ButtonPiece BlankButton(Node& parent, std::string name, const Family& family, Vec2 size) {
    return FamilyButton(parent, std::move(name), "button", family).Sized(size);
}

ButtonPiece Button(Node& parent, std::string name, const Words& words, const Family& family, Vec2 size) {
    auto button = BlankButton(parent, std::move(name), family, size);
    AddLabel(button, words, family, kTextSize)->style.wrap = true;
    return button;
}

ButtonPiece IconButton(Node& parent, std::string name, std::string_view icon, const Words& words, const Family& family,
                       Vec2 size) {
    auto button = BlankButton(parent, std::move(name), family, size);
    const auto label = AddLabel(button, words, family, kTextSize);
    label->style.wrap = true;
    PutIconBefore(label, icon, size.y);
    return button;
}

ButtonPiece GemButton(Node& parent, std::string name, const Words& price, Vec2 size) {
    auto button = BlankButton(parent, std::move(name), Green, size);
    PutIconBefore(AddLabel(button, price, Green, kPriceSize), "icon/gem", size.y);
    return button;
}

ButtonPiece AdButton(Node& parent, std::string name, const Words& words, Vec2 size) {
    return IconButton(parent, std::move(name), "icon/ad", words, Blue, size);
}

ButtonPiece SquareButton(Node& parent, std::string name, std::string_view icon, const Family& family) {
    auto button = FamilyButton(parent, std::move(name), "square", family);
    Icon(FaceOf(button), "icon", icon).Stretch({.left = 18, .right = 18});
    return button;
}

ButtonPiece RoundCloseButton(Node& parent, std::string name) {
    return PictureButton(parent, std::move(name), "ui/close");
}

ButtonPiece TextButton(Node& parent, std::string name, const Words& words, const Style& style) {
    // As tall as it is touched by, so that the neighbours in a column keep their distance from that.
    auto button = TouchArea(parent, std::move(name), {kButtonSize.x, std::max(style.size * 2, kTouchArea.y)});
    // Set only now, because the label's parent is the content node that TouchArea has just made.
    button->settings.targetGraphic = Text(FaceOf(button), "label", words, style).Stretch();
    return button;
}

ButtonPiece PictureButton(Node& parent, std::string name, std::string_view sprite) {
    const std::string normal(sprite);
    // The pressed picture decides: without one the button gets no ButtonSkin and keeps the default
    // colours for its states.
    if (App().graphics.HasSprite(normal + "_pressed")) {
        return SkinnedButton(parent, std::move(name), normal, normal + "_disabled", Green.outline);
    }
    Node& node = parent.AddChild(std::move(name)).Sized(FindSprite(sprite).size);
    const auto face = Picture(node, "face", sprite).Stretch();
    Group(face, "content");
    return AddButton(node, {.targetGraphic = face, .animationRootTransform = face});
}

ButtonPiece TouchArea(Node& parent, std::string name, Vec2 size) {
    Node& node = parent.AddChild(std::move(name)).Sized(size);
    return AddButton(node, {.animationRootTransform = Group(node, "content")});
}

Node& FaceOf(const ButtonPiece& button) {
    // Each builder here must name this node "content". It lies under "face" in a pictured button,
    // but directly under the button's node in a TouchArea.
    return *Handle<Node>(button.GetNode().Find("content"));
}

Piece<Label> LabelOf(const ButtonPiece& button) {
    return *Handle<Label>(FaceOf(button).GetInChildren<Label>());
}

Piece<Image> IconOf(const ButtonPiece& button) {
    // The search starts at the content, so that the face's own picture, which is the content's
    // parent, is not what it finds.
    return *Handle<Image>(FaceOf(button).GetInChildren<Image>());
}

}  // namespace quorvex::scenes::kit
