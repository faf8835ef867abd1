/*
 * Turns the control's state changes into scale tweens on the root node, tint tweens on graphics
 * and a sprite swap during a press. DoStateTransition is the centre: it learns the rest scale
 * once, picks the animation for the state entered, remembers that state and raises its event. The
 * normal, press and select animations first end the tweens still running and then work from the
 * rest scale, so that interrupted ones do not add up.
 */
#include "core/ui/tarvel_button.h"

#include <algorithm>

namespace quorvex::core {
namespace {

using AnimType = TarvelButton::AnimType;

constexpr float kStepSeconds = 0.1f;
constexpr float kReturnSeconds = 0.15f;

// These are factors on the rest scale: a squeeze makes a button of 200 by 100 look 230 by 75.
Vec2 PressedScale(AnimType type) {
    if (type == AnimType::Squeeze_Shake) return {1.15f, 0.75f};
    return Vec2{type == AnimType::Expand ? 1.15f : 0.85f};
}

}  // namespace

TarvelButton::TarvelButton(Setup setup) : settings(std::move(setup)) {
    // The cast gives null for a graphic that is not an image, and the sprite steps are then
    // skipped.
    if (!settings.targetImage) settings.targetImage = dynamic_cast<Image*>(settings.targetGraphic.Get());
    if (settings.targetImage) normalSprite = settings.targetImage->sprite;
}

void TarvelButton::OnStart() {
    // Read again, since the image may have been given another sprite after construction.
    if (settings.targetImage) normalSprite = settings.targetImage->sprite;
}

void TarvelButton::SetSprite(const Sprite& sprite) {
    // Both are set, or the next return to the normal sprite would bring back the old one.
    if (settings.targetImage) settings.targetImage->sprite = normalSprite = &sprite;
}

void TarvelButton::ResSerial() {
    normalSprite = nullptr;
    tempScale.reset();
    previousState = SelectionState::Normal;
    animating = false;
}

void TarvelButton::DoStateTransition(SelectionState entered) {
    if (!GetNode().IsActiveInHierarchy()) return;
    // Taken before the first tween touches the scale and then kept, so that a half-shrunk button
    // is not mistaken for one at rest.
    if (!tempScale) tempScale = Root().scale;
    // A squeeze stands on its bottom edge; the other types scale about the centre.
    Root().MovePivot(settings.animType == AnimType::Squeeze_Shake ? anchor::kBottom : anchor::kCenter);

    switch (entered) {
        case SelectionState::Normal: AnimateNormal(); break;
        case SelectionState::Highlighted:
            // Hovering has no look of its own, but a button that wakes under a resting mouse must not stay dimmed.
            if (previousState == SelectionState::Disabled || previousState == SelectionState::Pressed) AnimateNormal();
            break;
        case SelectionState::Pressed: AnimatePress(); break;
        case SelectionState::Selected: AnimateSelect(); break;
        case SelectionState::Disabled: AnimateDisabled(); break;
    }
    // Set after the switch, whose cases still need the state that is being left.
    previousState = entered;
    EventOf(entered).Raise();
}

const Event<>& TarvelButton::EventOf(SelectionState entered) const {
    switch (entered) {
        case SelectionState::Highlighted: return highlightedStateEvent;
        case SelectionState::Pressed: return pressedStateEvent;
        case SelectionState::Selected: return selectedStateEvent;
        case SelectionState::Disabled: return disabledStateEvent;
        default: return normalStateEvent;
    }
}

void TarvelButton::AnimateNormal() {
    BeginAnimation();
    // A press that was cut short has not put the sprite back.
    if (settings.pressedSprite) ShowNormalSprite();
    TintAll(settings.colors.normal);
    EndAnimationWith(tween::Scale(Root(), *tempScale, kReturnSeconds));
}

void TarvelButton::AnimatePress() {
    BeginAnimation();
    Tint(settings.targetGraphic.Get(), settings.colors.pressed);
    const Tween press = tween::Scale(Root(), *tempScale * PressedScale(settings.animType), kStepSeconds);
    EndAnimationWith(press);
    if (!settings.targetImage || !settings.pressedSprite) return;
    settings.targetImage->sprite = settings.pressedSprite;
    press.OnComplete(*this, [this] { ShowNormalSprite(); });
}

void TarvelButton::AnimateSelect() {
    if (previousState != SelectionState::Pressed) return;
    BeginAnimation();
    Tint(settings.targetGraphic.Get(), settings.colors.selected);
    // BeginAnimation may have ended the press tween before it put the sprite back.
    ShowNormalSprite();
    if (settings.animType != AnimType::Squeeze_Shake) {
        return EndAnimationWith(tween::Scale(Root(), *tempScale, kReturnSeconds));
    }
    Sequence wobble(Root());
    // Three steps of 0.1 seconds each; the last, 1 on both axes, lands on the rest scale.
    for (const Vec2 step : {Vec2{0.85f, 1.1f}, Vec2{1, 0.85f}, Vec2{1}}) {
        wobble.Append(tween::Scale(Root(), *tempScale * step, kStepSeconds));
    }
    EndAnimationWith(wobble);
}

void TarvelButton::AnimateDisabled() {
    TintAll(settings.colors.disabled);
    tween::Scale(Root(), 1, kStepSeconds);
}

void TarvelButton::BeginAnimation() {
    KillTweens(Root());
    if (settings.targetGraphic) KillTweens(*settings.targetGraphic);
    animating = true;
}

void TarvelButton::EndAnimationWith(const Tween& last) {
    last.OnComplete(*this, [this] { animating = false; });
}

void TarvelButton::TintAll(Color tint) {
    if (!settings.colorAnim) return;
    // Ends a press tint that is still running, which would otherwise write to the same field.
    if (settings.targetGraphic) KillTweens(*settings.targetGraphic);
    for (const auto& graphic : Root().GetAllInChildren<Graphic>()) Tint(graphic.Get(), tint);
}

void TarvelButton::Tint(Graphic* graphic, Color tint) {
    if (!graphic || std::ranges::count(settings.excludeOnColorAnimation, graphic, &Handle<Graphic>::Get) > 0) return;
    tween::Field(*graphic, graphic->tint, tint, settings.colors.fadeDuration);
}

void TarvelButton::ShowNormalSprite() {
    if (settings.targetImage && normalSprite) settings.targetImage->sprite = normalSprite;
}

}  // namespace quorvex::core
