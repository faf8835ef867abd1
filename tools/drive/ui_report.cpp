/*
 * Turns the scene tree into a flat list of the labels and controls that can be seen, measured in
 * window pixels. ReportUi gathers the composition once and walks its items in drawing order; the
 * helpers decide what is visible and convert rectangles from world space. Texts and pictures are
 * also credited to the control they belong to, which takes a map from each control to its node and
 * a last pass once all the items are known.
 */
#include "drive/ui_report.h"

namespace quorvex::drive {
namespace {

// Alpha at or below this counts as invisible, both for an item as a whole and for the colour of an
// image or label.
constexpr float kFaintestVisible = 0.02f;

bool IsOnScreen(const UiContext& context) {
    const Rect stage = App().screen.Stage();
    const Rect bounds = context.placement.toWorld.Bounds(context.placement.rect);
    // A clip can reach beyond the stage, so it is cut to the stage before the item is tested
    // against it.
    const Rect window = context.clip ? context.clip->Intersect(stage) : stage;
    return context.alpha > kFaintestVisible && !bounds.Intersect(window).Empty();
}

Transform ToPixels(const Placement& placement) {
    return App().screen.ToWindow() * placement.toWorld;
}

Rect InPixels(const Placement& placement, Rect local) {
    return ToPixels(placement).Bounds(local);
}

Rect InPixels(const Placement& placement) {
    return InPixels(placement, placement.rect);
}

Rect ShownInPixels(const UiContext& context) {
    // The clip is applied in world space, before the conversion to pixels, because that is the
    // space it is given in.
    const Rect bounds = context.placement.toWorld.Bounds(context.placement.rect);
    return App().screen.ToWindow().Bounds(context.clip ? bounds.Intersect(*context.clip) : bounds);
}

UiNode Describe(const Control& control, const UiContext& context, const Composition& composition) {
    const Placement& placement = context.placement;
    const Rect rect = InPixels(placement, control.TouchArea(placement.rect));
    // The hit test works in world space, so the centre of the touch area is taken back from
    // pixels. What it finds may be a picture or label on the control, hence the comparison by
    // owning control. If something else lies on top there, the control is not reachable.
    const UiComponent* hit = composition.ComponentAt(App().screen.ToWindow().Inverse() * rect.Center());
    const bool reachable = hit && Input::ControlFor(&hit->GetNode()) == &control;
    return {.path = control.GetNode().Path(),
            .rect = rect,
            .target = InPixels(placement, control.LeastTouchArea(placement.rect)),
            .drawn = InPixels(placement),
            .shown = ShownInPixels(context),
            .isControl = true,
            .reachable = reachable,
            .tappable = reachable && control.Responds()};
}

UiNode Describe(Label& label, const UiContext& context) {
    // The length of the transformed y axis is the vertical scale: a font size of 40 under a scale
    // of 0.5 gives a textSize of 20 pixels.
    const Placement& placement = context.placement;
    const TextLayout& layout = label.Layout();
    return {.path = label.GetNode().Path(),
            .text = std::string(layout.PlainText()),
            .rect = InPixels(placement),
            .shown = ShownInPixels(context),
            .textSize = layout.FontSize() * glm::length(ToPixels(placement).yAxis),
            .overflows = layout.Overflows()};
}

/// Grows `art` by what the image paints, where its clip lets it show.
void AddArt(Rect& art, const Image& image, const UiContext& context) {
    Rect painted = context.placement.toWorld.Bounds(image.Painted(context.placement.rect));
    if (context.clip) painted = painted.Intersect(*context.clip);
    if (painted.Empty()) return;
    painted = App().screen.ToWindow().Bounds(painted);
    // An empty `art` means nothing has been added yet. It must be replaced, not joined, or its
    // corner would stretch the result.
    art = art.Empty() ? painted : Rect{glm::min(art.min, painted.min), glm::max(art.max, painted.max)};
}

}  // namespace

bool UiNode::Matches(std::string_view name) const {
    // The added slash makes names match whole path parts, so "button" does not match "playbutton".
    // For "Popup/button", the path "Root/Popup/Panel/button" fails the first test but passes the
    // second: it ends in "/button" and contains "/Popup/".
    const std::string whole = "/" + path;
    const std::size_t split = name.rfind('/');
    if (whole.ends_with(fmt::format("/{}", name))) return true;
    return split != name.npos && whole.ends_with(name.substr(split)) &&
           whole.find(fmt::format("/{}/", name.substr(0, split))) != whole.npos;
}

std::vector<UiNode> ReportUi() {
    Composition composition;
    composition.Gather(App().scenes.Tree());
    std::vector<UiNode> nodes;
    // Holds indices, not pointers, because `nodes` moves its elements as it grows.
    std::map<const Control*, std::size_t> indexOf;
    std::map<const Control*, Rect> artOf;
    for (const auto& [component, context] : composition.Items()) {
        if (!IsOnScreen(context)) continue;
        if (const auto* control = dynamic_cast<const Control*>(component)) {
            indexOf[control] = nodes.size();
            nodes.push_back(Describe(*control, context, composition));
        }
        if (const auto* image = dynamic_cast<const Image*>(component); image && image->color.a > kFaintestVisible) {
            // The owner may not have been met yet, or may be off screen itself, so the art is kept
            // apart until the loop is done.
            if (const Control* owner = Input::ControlFor(&image->GetNode())) AddArt(artOf[owner], *image, context);
        }
        auto* label = dynamic_cast<Label*>(component);
        if (!label || label->Text().empty() || label->color.a <= kFaintestVisible) continue;
        nodes.push_back(Describe(*label, context));
        // Only a control that came earlier in the order gets the text. Labels "Play" and "Now" on
        // one control give it "Play Now", and each keeps a node of its own.
        if (const auto owner = indexOf.find(Input::ControlFor(&label->GetNode())); owner != indexOf.end()) {
            UiNode& control = nodes[owner->second];
            control.text += (control.text.empty() ? "" : " ") + nodes.back().text;
        }
    }
    for (const auto& [control, index] : indexOf) {
        const auto art = artOf.find(control);
        nodes[index].art = art != artOf.end() && !art->second.Empty() ? art->second : nodes[index].drawn;
    }
    return nodes;
}

}  // namespace quorvex::drive
