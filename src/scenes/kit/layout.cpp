/*
 * Builds containers whose children are placed by a Stack, so callers only add children and never
 * position them. The length along the stack starts at zero and is fitted to the children.
 */
#include "scenes/kit/layout.h"

#include "scenes/kit/layers.h"

namespace quorvex::scenes::kit {

Node& Row(Node& parent, std::string name, float height, float spacing) {
    Node& row = parent.AddChild(std::move(name)).Sized({0, height});
    row.Add<Stack>({.axis = Axis::Horizontal, .spacing = spacing, .fit = true});
    return row;
}

Node& Column(Node& parent, std::string name, float width, float spacing) {
    return Grid(parent, std::move(name), 1, width, spacing);
}

Node& Grid(Node& parent, std::string name, int columns, float width, float spacing) {
    Node& grid = parent.AddChild(std::move(name)).Sized({width, 0});
    grid.Add<Stack>({.spacing = spacing, .fit = true, .lanes = columns});
    return grid;
}

Node& Spacer(Node& parent, float length) {
    // Square, so that it works along either axis. Between two children spaced by 20, a length of
    // 30 leaves 20 + 30 + 20 = 70.
    return parent.AddChild("spacer").Sized(Vec2{length});
}

Piece<ScrollView> ScrollList(Node& parent, std::string name, float spacing, int columns) {
    Node& view = Group(parent, std::move(name));
    Node& content = view.AddChild("content");
    content.Add<Stack>(
        {.spacing = spacing, .paddingStart = kGap, .paddingEnd = kGap, .align = 0, .fit = true, .lanes = columns});
    // The result stands for the outer view, so a row added to it directly would miss the Stack on
    // the content.
    return view.Add<ScrollView>({.content = content});
}

}  // namespace quorvex::scenes::kit
