#pragma once

#include "engine/base/event.h"
#include "engine/ui/ui_component.h"

namespace quorvex::engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Something that a finger presses. It catches touches on its node's rectangle, with no need of a graphic, and takes
/// those that a graphic below it catches.
class Control : public UiComponent {
public:
    /// Its own switch. A control that is not interactable still keeps touches from what lies behind it.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    /// Whether a tap would work now: it is enabled and interactable, and so is every group above it.
    bool Responds() const;
    SelectionState State() const { return state; }

    bool Catches(Vec2 local, Rect rect) const override;
    /// Its own rectangle, grown to the smallest touch area.
    Rect LeastTouchArea(Rect rect) const;
    /// All that a touch reaches it on: the least touch area and the padding.
    Rect TouchArea(Rect rect) const;

    /// Grows the touch area of slim art.
    Edges touchPadding;
    /// A control smaller than this is touched as if it were this large.
    Vec2 smallestTouchArea{0};
    /// The point of its rectangle that stays put as it is grown to the smallest touch area: the middle, or a side
    /// that faces a neighbour, such as (0.5, 0) to grow only upwards.
    Vec2 touchAreaPivot{0.5f};
    Event<SelectionState> stateChanged;

protected:
    /// Subclasses that override these two call them.
    void OnEnable() override;
    void OnDisable() override;

    /// Called on being enabled and on every change. A control is Selected from its press until the next elsewhere.
    virtual void DoStateTransition(SelectionState entered) {}
    /// A press and a release on this control, at a point of the world.
    virtual void OnTap(Vec2 world) {}
    /// While it is selected.
    virtual void OnText(std::string_view utf8) {}
    virtual void OnBackspace() {}
    virtual void OnSubmit() {}
    virtual bool WantsText() const { return false; }

private:
    friend class Input;

    SelectionState DueState() const;
    void RefreshState();
    void EnterState();

    SelectionState state = SelectionState::Normal;
    bool interactable = true, hovered = false, pressed = false, selected = false;
};

class Button : public Control {
public:
    /// Does what a tap does.
    void Press();

    Event<> onClick;

protected:
    void OnTap(Vec2) override { Press(); }
};

class Toggle : public Control {
public:
    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value) { on = value; }

    Event<bool> onValueChanged;

private:
    void OnTap(Vec2) override { SetOn(!on); }

    bool on = false;
};

/// Takes over a touch on its node or below once the finger has moved, which cancels the press under it.
class Draggable : public UiComponent {
public:
    bool Catches(Vec2 local, Rect rect) const override { return rect.Contains(local); }

    /// Declining passes the drag to the next one up, so a list can lie inside a pager.
    virtual bool AcceptsDrag(Vec2 direction) const { return true; }
    /// A finger has come down on its node or below, before anyone knows whether it will drag.
    virtual void OnTouchDown() {}
    virtual void OnDragBegin(Vec2 world) {}
    virtual void OnDrag(Vec2 world) {}
    virtual void OnDragEnd(Vec2 world) {}
    /// The mouse wheel, in notches; up is positive.
    virtual void OnWheel(float notches) {}
};

}  // namespace quorvex::engine
