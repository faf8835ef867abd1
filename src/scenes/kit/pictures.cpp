/*
 * Builds the kit's images, nearly all through Picture, which gives the node the sprite's own size
 * until the caller sizes or stretches it.
 */
#include "scenes/kit/pictures.h"

namespace quorvex::scenes::kit {

Piece<Image> Picture(Node& parent, std::string name, std::string_view sprite) {
    return parent.AddChild(std::move(name)).Sized(FindSprite(sprite).size).Add<Image>(sprite);
}

Piece<Image> Icon(Node& parent, std::string name, std::string_view sprite, float size) {
    auto icon = Picture(parent, std::move(name), sprite).Sized(Vec2{size});
    // The fit belongs to the image and not to this sprite, so it still holds when the box or the
    // sprite is changed later.
    icon->fit = ImageFit::Contain;
    return icon;
}

Piece<Image> Fill(Node& parent, std::string name, Color color) {
    return parent.AddChild(std::move(name)).Stretch().Add<Image>(color);
}

Piece<Image> Backdrop(Node& parent, std::string_view sprite) {
    auto backdrop = Picture(parent, "backdrop", sprite).Stretch();
    backdrop->fit = ImageFit::Cover;
    return backdrop;
}

Piece<Image> Panel(Node& parent, std::string name, Vec2 size) {
    return Picture(parent, std::move(name), "ui/panel").Sized(size);
}

Piece<Image> Card(Node& parent, std::string name, Vec2 size) {
    return Picture(parent, std::move(name), "ui/card").Sized(size);
}

Piece<Image> CardInset(Node& parent, std::string name, Vec2 size) {
    return Picture(parent, std::move(name), "ui/card_inset").Sized(size);
}

Piece<Image> Well(Node& parent, std::string name, Vec2 size) {
    return Picture(parent, std::move(name), "ui/well").Sized(size);
}

AvatarParts Avatar(Node& parent, std::string name, float size, std::string_view portrait, std::string_view frame) {
    // The f matters: in whole numbers 184 / 288 would be 0. At the default size of 288 the
    // portrait is 184 wide, at 144 it is 92.
    constexpr float kPortraitShare = 184.f / 288;
    Node& node = parent.AddChild(std::move(name)).Sized(Vec2{size});
    // The braces evaluate in order, so the frame is added after the portrait and covers its edge.
    return {node, Icon(node, "portrait", portrait, size * kPortraitShare), Icon(node, "frame", frame, size)};
}

}  // namespace quorvex::scenes::kit
