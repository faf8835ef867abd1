/*
 * Builds nodes that fill their parent, each a Group with at most one component added, for drawing
 * order, safe area or touch blocking.
 */
#include "scenes/kit/layers.h"

#include "scenes/kit/theme.h"

namespace quorvex::scenes::kit {

Node& Group(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretch();
}

Piece<Canvas> Layer(Node& parent, std::string name, int sortingOrder) {
    return Group(parent, std::move(name)).Add<Canvas>(sortingOrder);
}

Node& SafeArea(Node& parent, std::string name) {
    Node& area = Group(parent, std::move(name));
    area.Add<SafeAreaFitter>();
    return area;
}

Piece<Image> Veil(Node& parent, std::string name) {
    auto& veil = Group(parent, std::move(name)).Add<Image>(kVeil);
    veil.blocksTouches = true;
    return veil;
}

Piece<Image> InputBlocker(Node& parent, std::string name) {
    // Only the alpha changes: the image stays active and goes on blocking touches.
    return Veil(parent, std::move(name)).Faded(0);
}

}  // namespace quorvex::scenes::kit
