/*
 * Makes the theme's text styles and the labels that wear them. Modifiers and presets return
 * changed copies, so they chain, and a later one wins over an earlier one on the same field. Text
 * builds a label and either leaves its wording to a localizing component or sets it once;
 * TextBlock builds on Text and adds wrapping and a fitted height.
 */
#include "scenes/kit/text.h"

#include "core/localization/localize_me.h"
#include "scenes/kit/behaviours/text_height_fitter.h"

namespace quorvex::scenes::kit {
namespace {

constexpr float kOutlineWidth = 0.075f, kDrop = 0.075f;
constexpr float kLineBox = 1.5f;

// T is deduced from the field alone, so a plain 0 converts to the field's own type. The style is
// taken by value, which leaves the caller's unchanged.
template <typename T>
Style With(Style style, T TextStyle::*field, std::type_identity_t<T> value) {
    style.*field = value;
    return style;
}

}  // namespace

Style Style::Left() const {
    return With(*this, &TextStyle::align, HAlign::Left);
}

Style Style::Right() const {
    return With(*this, &TextStyle::align, HAlign::Right);
}

Style Style::Top() const {
    return With(*this, &TextStyle::verticalAlign, VAlign::Top);
}

Style Style::Wrapped() const {
    return With(*this, &TextStyle::wrap, true);
}

Style Style::Colored(Color fill) const {
    return With(*this, &TextStyle::color, fill);
}

Style Style::Heavy() const {
    return With(*this, &TextStyle::weight, FontWeight::Black);
}

Style Style::Untrusted() const {
    return With(With(*this, &TextStyle::rich, false), &TextStyle::ellipsis, true);
}

Style Plain(float size) {
    // The floor never exceeds the size itself: 44 may shrink to 30, while 24 stays at 24.
    return {{.size = size, .minSize = std::min(size, kSmallestText)}};
}

Style Outlined(float size, Color outline) {
    Style style = Plain(size);
    style.outlineColor = outline;
    style.outline = kOutlineWidth;
    style.shadow = kDrop;
    return style;
}

Style Outlined(float size, const Family& family) {
    // Cream's outline is clear, so white letters would have nothing to set them off; they are dark
    // instead.
    return family == Cream ? Plain(size).Colored(kLetterInk) : Outlined(size, family.outline);
}

Style Gilded(float size) {
    return With(Outlined(size).Colored(kPaleGold), &TextStyle::bottomColor, Gold.bottom);
}

Style Body(float size) {
    return With(Plain(size), &TextStyle::weight, FontWeight::ExtraBold);
}

Style OnCream(float size) {
    return Body(size).Colored(kCardInk);
}

Style Quiet(float size) {
    return Body(size).Colored(kLilac);
}

Piece<Label> Text(Node& parent, std::string name, const Words& words, const Style& style) {
    Node& node = parent.AddChild(std::move(name)).Sized({kContentWidth, style.size * kLineBox});
    auto& label = node.Add<Label>("", style);
    if (const auto* key = std::get_if<LocalizationContents>(&words)) {
        node.Add<core::LocalizeMe>({.key = *key, .text = label});
    } else {
        label.SetText(std::get<std::string>(words));
    }
    return label;
}

Piece<Label> TextBlock(Node& parent, std::string name, const Words& words, const Style& style, float width) {
    auto block = Text(parent, std::move(name), words, With(style.Wrapped(), &TextStyle::minSize, 0));
    // Text has sized the box for one line. The width is replaced here and the fitter takes over
    // the height, so the text need not shrink.
    block.GetNode().size.x = width;
    block.GetNode().Add<TextHeightFitter>(block);
    return block;
}

}  // namespace quorvex::scenes::kit
