#pragma once

#include <functional>

#include "engine/engine.h"

namespace quorvex::online {

/// One portrait that the player may choose.
class ProfileAvatarButton final : public Component {
public:
    struct Setup {
        Handle<Button> button;
        Handle<Image> avatarImage, frameImage;
        Handle<Node> highlightFrame;
    };

    explicit ProfileAvatarButton(Setup setup) : parts(std::move(setup)) {}

    /// Without a frame it keeps the one that it was built with.
    void Initialize(const Sprite* avatarSprite, std::function<void()> onClick, const Sprite* frameSprite = nullptr);
    void Highlight(bool on);

private:
    Setup parts;
};

}  // namespace quorvex::online
