/*
 * Walks the tree depth first and flattens its live components into a list sorted by order. Each
 * call of Collect gets its own copy of the context, so what a node changes reaches its children
 * but not its siblings. Draw reads the list forwards and ComponentAt backwards, so what is painted
 * last is touched first.
 */
#include "engine/ui/composition.h"

#include <algorithm>

#include "engine/application.h"

namespace quorvex::engine {
namespace {

UiComponent* LiveUi(Component& component) {
    return component.IsActiveAndEnabled() ? component.AsUi() : nullptr;
}

}  // namespace

void Composition::Gather(const Node& tree) {
    unsorted.clear();
    orders.clear();
    Collect(tree, {.placement = {App().screen.Stage(), {}}});
    SortByOrder();
}

void Composition::Collect(const Node& node, UiContext context) {
    context.placement = node.PlaceIn(context.placement);
    // A scale of 0, for one, leaves nothing to draw and no inverse for ComponentAt to use.
    if (context.placement.toWorld.Determinant() == 0) return;
    // A pass of its own, so that a group or mask also applies to components that come before it on
    // the same node.
    for (const auto& component : node.Components()) {
        if (const UiComponent* ui = LiveUi(*component)) ui->Affect(context);
    }
    if (!context.visible) return;
    for (const auto& component : node.Components()) {
        UiComponent* ui = LiveUi(*component);
        if (!ui) continue;
        unsorted.push_back({ui, context});
        // This skips only repeats in a row; SortByOrder removes the others.
        if (orders.empty() || orders.back() != context.order) orders.push_back(context.order);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Collect(*child, context);
    }
}

// There are only a few orders, and a pass for each is stable without allocating.
void Composition::SortByOrder() {
    // Orders 0, 5, 0 become 0, 5; then the items of order 0 are copied in tree order, followed by
    // those of 5.
    std::ranges::sort(orders);
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    items.clear();
    for (const int order : orders) {
        for (const Item& item : unsorted) {
            if (item.context.order == order) items.push_back(item);
        }
    }
}

void Composition::Draw(DrawList& list) const {
    const Transform toPixels = App().screen.ToFramebuffer();
    const Rect stage = App().screen.Stage();
    for (const Item& item : items) {
        const UiContext& context = item.context;
        // Skips the drawing only: ComponentAt does not look at alpha, so a control faded to 0 can
        // still catch touches.
        if (context.alpha <= 0) continue;
        const Rect clip = context.clip ? context.clip->Intersect(stage) : stage;
        if (clip.Empty()) continue;
        list.SetClip(toPixels.Bounds(clip));
        const Paint paint{.transform = toPixels * context.placement.toWorld, .color = {.a = context.alpha}};
        Guarded("drawing", [&] { item.component->Draw(list, context.placement.rect, paint); });
    }
}

UiComponent* Composition::ComponentAt(Vec2 world) const {
    if (!App().screen.Stage().Contains(world)) return nullptr;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const UiContext& context = item->context;
        if (!context.touchable || (context.clip && !context.clip->Contains(world))) continue;
        const Placement& placement = context.placement;
        if (item->component->Catches(placement.toWorld.Inverse() * world, placement.rect)) return item->component;
    }
    return nullptr;
}

}  // namespace quorvex::engine
