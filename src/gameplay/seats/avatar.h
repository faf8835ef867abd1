#pragma once

#include <string_view>

#include "engine/engine.h"
#include "menus/avatar/avatar_frame_color.h"

namespace quorvex::gameplay {

/// One seat around the board.
struct Socket {
    Vec2 position{0};
    float scale = 1;
};

/// The picture of one contestant, which moves from seat to seat.
class Avatar final : public Component {
public:
    struct Setup {
        Handle<Image> avatarSpriteRenderer, frameSprite;
        Handle<Label> nameText;
        /// The name shows in a side seat and the glow in the centre.
        Handle<CanvasGroup> namePlate, glow;
        Handle<ParticleSystem> frameEffect;
        Color unhighlightedColor;
    };

    struct Look {
        const Sprite* picture;
        const Sprite* frame;
        Color effectColor;

        static Look Of(const Sprite* portrait, menus::AvatarFrameColorType frameType);
        static Look OfPlayer();
    };

    explicit Avatar(Setup setup) : view(std::move(setup)) {}

    void SetAvatar(const Look& look, std::string_view contestantName);
    void PlaceAvatarIntoSocket(Socket socket, bool highlight);
    /// Pops it in at its seat's size, or out.
    void EnablePanel(bool on);
    /// The sparks that its frame gives off in a second. At 0 the glow goes out too.
    void ChangeBrightnessOfAvatarEffects(float value);

private:
    Tween ScaleTo(float scale, float seconds);
    void Light(float seconds) const;

    Setup view;
    Socket currentSocket;
    Tween moveTween, scaleTween;
    bool highlighted = false, openingMove = true;
};

}  // namespace quorvex::gameplay
