#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_component.h"

namespace quorvex::engine {

/// Everything that is showing, flattened from back to front. Drawing and touching share it, so they cannot disagree.
/// It points into the tree: gather it again after any game code has run.
class Composition {
public:
    struct Item {
        UiComponent* component;
        UiContext context;
    };

    void Gather(const Node& tree);

    std::span<const Item> Items() const { return items; }
    void Draw(DrawList& list) const;
    /// The frontmost component that catches a touch at a point of the world, or null.
    UiComponent* ComponentAt(Vec2 world) const;

private:
    void Collect(const Node& node, UiContext context);
    void SortByOrder();

    std::vector<Item> items, unsorted;
    std::vector<int> orders;
};

}  // namespace quorvex::engine
