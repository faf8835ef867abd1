/*
 * Derives a control's state from its flags and decides where and when it answers a touch.
 * RefreshState compares the state due with the current one, and EnterState stores it before it
 * runs the transition and raises the event.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace quorvex::engine {

void Control::SetInteractable(bool on) {
    interactable = on;
    // Dropped before the refresh, so that switching the control on again does not bring back an
    // old press.
    if (!on) pressed = selected = false;
    RefreshState();
}

bool Control::Responds() const {
    if (!interactable || !IsActiveAndEnabled() || IsDoomed()) return false;
    for (const Node* above = &GetNode(); above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

bool Control::Catches(Vec2 local, Rect rect) const {
    const Edges& pad = touchPadding;
    return rect.Inset({-pad.left, -pad.bottom, -pad.right, -pad.top}).Contains(local) ||
           LeastTouchArea(rect).Contains(local);
}

Rect Control::LeastTouchArea(Rect rect) const {
    const Vec2 size = glm::max(rect.Size(), smallestTouchArea), fixed = rect.At(touchAreaPivot);
    // A width of 40 with a least width of 100 grows by 30 on each side at pivot 0.5, but by 60 on
    // the right alone at pivot 0.
    return {fixed - size * touchAreaPivot, fixed + size * (1.f - touchAreaPivot)};
}

Rect Control::TouchArea(Rect rect) const {
    const Edges& pad = touchPadding;
    const Rect padded = rect.Inset({-pad.left, -pad.bottom, -pad.right, -pad.top}), least = LeastTouchArea(rect);
    return {glm::min(padded.min, least.min), glm::max(padded.max, least.max)};
}

void Control::OnEnable() {
    // Enters without comparing, because OnDisable clears the flags but leaves `state` as it was.
    EnterState();
}

void Control::OnDisable() {
    hovered = pressed = selected = false;
}

SelectionState Control::DueState() const {
    using enum SelectionState;
    if (!interactable) return Disabled;
    if (pressed) return Pressed;
    if (selected) return Selected;
    return hovered ? Highlighted : Normal;
}

void Control::RefreshState() {
    if (IsActiveAndEnabled() && DueState() != state) EnterState();
}

void Control::EnterState() {
    state = DueState();
    Guarded("a control's transition", [this] { DoStateTransition(state); });
    stateChanged.Raise(state);
}

void Button::Press() {
    if (Responds()) onClick.Raise();
}

void Toggle::SetOn(bool value) {
    // The new value is stored before the event, so listeners already read it from IsOn.
    if (std::exchange(on, value) != value) onValueChanged.Raise(value);
}

}  // namespace quorvex::engine
