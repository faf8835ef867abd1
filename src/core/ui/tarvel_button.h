#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"

namespace quorvex::core {

/// The game's standard button: it answers a finger with scale and tint tweens.
class TarvelButton final : public Button {
public:
    enum class AnimType { Squeeze_Shake, Shrink, Expand };

    /// Tints, which multiply the graphics' own colours.
    struct ColorBlock {
        Color normal, pressed = Color::Hex(0xC8C8C8), selected, disabled = Color::Hex(0x9C98AE);
        float fadeDuration = 0.1f;
    };

    struct Setup {
        /// Optional: what a press tints.
        Handle<Graphic> targetGraphic;
        /// What scales; by default the button's own node. Name a child when other code scales the button.
        Handle<Node> animationRootTransform;
        AnimType animType = AnimType::Shrink;
        /// Whether the normal and disabled states tint everything under the root.
        bool colorAnim = true;
        ColorBlock colors;
        const Sprite* pressedSprite = nullptr;
        /// Whose sprite changes; by default the target graphic, if that is an image.
        Handle<Image> targetImage;
        std::vector<Handle<Graphic>> excludeOnColorAnimation;
    };

    TarvelButton() = default;
    explicit TarvelButton(Setup setup);

    void SetNormalState() { DoStateTransition(SelectionState::Normal); }
    /// Shows the sprite, and returns to it after every press.
    void SetSprite(const Sprite& sprite);
    bool Animating() const { return animating; }
    /// Forgets the rest scale and sprite, so that they are learned again.
    void ResSerial();

    Setup settings;
    Event<> normalStateEvent, highlightedStateEvent, pressedStateEvent, selectedStateEvent, disabledStateEvent;

private:
    void OnStart() override;
    void DoStateTransition(SelectionState entered) override;
    Node& Root() const { return settings.animationRootTransform ? *settings.animationRootTransform : GetNode(); }
    const Event<>& EventOf(SelectionState entered) const;

    void AnimateNormal();
    void AnimatePress();
    void AnimateSelect();
    void AnimateDisabled();
    void BeginAnimation();
    void EndAnimationWith(const Tween& last);

    void TintAll(Color tint);
    void Tint(Graphic* graphic, Color tint);
    void ShowNormalSprite();

    std::optional<Vec2> tempScale;
    SelectionState previousState = SelectionState::Normal;
    const Sprite* normalSprite = nullptr;
    bool animating = false;
};

}  // namespace quorvex::core
