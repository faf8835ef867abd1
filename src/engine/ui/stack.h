#pragma once

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace quorvex::engine {

/// Lines up its node's active children by their `size`, left to right or top to bottom, at the end of every frame.
/// It sets only their place along the axis, unless it wraps them into a grid.
class Stack final : public Component {
public:
    struct Setup {
        Axis axis = Axis::Vertical;
        float spacing = 0;
        /// Kept before the first child and after the last.
        float paddingStart = 0, paddingEnd = 0;
        /// Where the line sits in a longer node: 0 at the start, 0.5 centred, 1 at the end.
        float align = 0.5f;
        /// Makes the node as long as the line.
        bool fit = false;
        /// With more than one, that many children of equal size stand side by side across the axis, centred.
        int lanes = 1;
    };

    explicit Stack(Setup setup) : layout(setup) {}

    /// Lines them up now, for code that needs the places before the frame ends.
    void Arrange();

    Setup layout;

private:
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }
    template <typename Visit>
    float ForEachPlace(Visit visit) const;
};

}  // namespace quorvex::engine
