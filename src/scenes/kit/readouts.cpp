/*
 * Builds small displays that share one pattern: a picture as the ground, with a label or a fill
 * stretched inside it by margins that suit that picture's shape. Callers get the parts back and
 * change text or progress through them. Only Badge keeps adjusting itself afterwards, by its
 * WidthFitter.
 */
#include "scenes/kit/readouts.h"

#include "scenes/kit/behaviours/width_fitter.h"
#include "scenes/kit/pictures.h"

namespace quorvex::scenes::kit {
namespace {

Plate Labelled(Node& ground, const Words& words, const Style& style, Edges margins) {
    return {ground, Text(ground, "label", words, style).Stretch(margins)};
}

}  // namespace

CounterParts Counter(Node& parent, std::string name, std::string_view icon, Plus plus, Vec2 size) {
    // Larger than the pill, so the icon overhangs it. At a height of 100 it is 130 wide, and the
    // label starts 65 from the left.
    const float iconSize = size.y * 1.3f;
    const Edges margins{.left = iconSize / 2, .right = plus == Plus::With ? 72.f : 22.f};
    Node& pill = Picture(parent, std::move(name), "ui/pill").Sized(size);
    CounterParts parts{pill, Icon(pill, "icon", icon, iconSize).At(anchor::kLeft, {6, 0}),
                       Text(pill, "label", "", Plain()).Stretch(margins)};
    // Without Plus::With, parts.plus keeps its default, so check it before use.
    if (plus == Plus::With) parts.plus = Picture(pill, "plus", "ui/plus").At(anchor::kRight, {-42, 0});
    return parts;
}

Plate Badge(Node& parent, std::string name, const Words& words) {
    constexpr Edges kMargins{.left = 8, .bottom = 2, .right = 8};
    const auto badge = Picture(parent, std::move(name), "ui/badge").At(anchor::kTopRight, {-10, -14});
    Plate plate = Labelled(badge, words, Plain(36), kMargins);
    // Takes the same side margins as the label, 16 in all, and the two must agree. A text shrunk
    // from 36 to 18 and now 60 wide counts as 120, so the badge becomes at least 136 wide. It
    // never gets narrower than the fitter found it.
    badge.GetNode().Add<WidthFitter>(plate.label, kMargins.left + kMargins.right);
    return plate;
}

Plate Ribbon(Node& parent, std::string name, const Words& words, float width) {
    const auto ribbon = Picture(parent, std::move(name), "ui/ribbon").Sized({width, 114});
    return Labelled(ribbon, words, Outlined(48, Coral), {.left = 76, .bottom = 18, .right = 76});
}

Plate Tag(Node& parent, std::string name, const Words& words, float width) {
    // The label is a child, so it tilts with the tag.
    const auto tag = Picture(parent, std::move(name), "ui/tag").Sized({width, 88}).Turned(7);
    return Labelled(tag, words, Outlined(54, Coral), {.left = 18, .right = 34});
}

Plate Marquee(Node& parent, std::string name, const Words& words, const Family& family) {
    const auto sign = Picture(parent, std::move(name), fmt::format("ui/marquee_{}", family.name));
    return Labelled(sign, words, Outlined(kTitle, family), {130, 124, 130, 96});
}

Plate SpeechBubble(Node& parent, std::string name, const Words& words, Vec2 size) {
    const auto bubble = Picture(parent, std::move(name), "ui/speech").Sized(size);
    // Hangs from its top edge, 11 units inside the bubble, so that no gap shows between the two.
    Picture(bubble, "tail", "ui/speech_tail").Pivoted(anchor::kTop).At(anchor::kBottom, {0, 11});
    return Labelled(bubble, words, OnCream().Wrapped(), {32, 24, 32, 20});
}

ProgressParts ProgressBar(Node& parent, std::string name, Vec2 size, const Family& family) {
    const auto track = Picture(parent, std::move(name), "ui/progress_track").Sized(size);
    const auto fill = Picture(track, "fill", family == Green ? "ui/progress_fill_green" : "ui/progress_fill");
    // The inset grows with the height: 8 units at 52, 4 at 26. The fill is built at full length.
    return {track, fill.Stretch(Edges::All(size.y * 8 / 52))};
}

}  // namespace quorvex::scenes::kit
