#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/composition.h"
#include "engine/ui/control.h"

namespace quorvex::engine {

/// The one way in for input. Events wait for the next frame, where they go to the controls and can be asked after.
class Input {
public:
    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    void Dispatch();
    /// Lets go of a touch without a tap, as when the application goes to the background.
    void CancelTouch();

    /// True for one frame.
    bool WasPressed(Key key) const;
    bool WasTouched() const { return touchedNow; }
    bool WasAnythingPressed() const { return touchedNow || !keysNow.empty(); }
    bool IsTouching() const { return touching; }
    /// In the world.
    Vec2 PointerPosition() const { return pointer; }

    /// The control that a touch at a point of the world would land on, whether or not it responds; or null.
    Control* ControlAt(Vec2 world);
    /// The control that takes the touches which stop on a node: its own or the nearest above; or null.
    static Control* ControlFor(Node* node);
    /// Gives a control the selection, and with it the typing; null takes it away.
    void Select(Control* control);
    bool WantsText() const { return selected && selected->WantsText(); }

private:
    void Apply(const PointerEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event);

    void Press();
    void Move();
    void Release();
    void BeginDrag();
    bool IsStillOn(const Control& control);
    Node* NodeAt(Vec2 world);
    static void Mark(Handle<Control>& holder, Control* control, bool Control::*flag);

    std::vector<InputEvent> queue, dispatching;
    std::vector<Key> keysNow;
    Composition composition;
    Vec2 pointer{0}, pressPoint{0};
    bool touching = false, touchedNow = false, slid = false;
    Handle<Node> touched;
    Handle<Control> hovered, pressed, selected;
    Handle<Draggable> dragged;
};

}  // namespace quorvex::engine
