#include "engine/input/input.h"

#include <algorithm>

#include "engine/application.h"

namespace quorvex::engine {
namespace {

/// In design units: a finger that moves less than this is still tapping.
constexpr float kDragThreshold = 20;

template <typename T, typename Wanted>
T* NearestEnabled(Node* node, Wanted wanted) {
    for (; node; node = node->Parent()) {
        if (T* found = node->Get<T>(); found && found->IsActiveAndEnabled() && wanted(*found)) return found;
    }
    return nullptr;
}

Draggable* DraggableOf(Node* node, Vec2 direction) {
    return NearestEnabled<Draggable>(node, [&](const Draggable& found) { return found.AcceptsDrag(direction); });
}

/// Every list above the finger hears of it, so that a list inside a pager stops as the pager does.
void TellTouchDown(Node* node) {
    for (; node; node = node->Parent()) {
        if (Draggable* view = node->Get<Draggable>(); view && view->IsActiveAndEnabled()) view->OnTouchDown();
    }
}

}  // namespace

void Input::Dispatch() {
    keysNow.clear();
    touchedNow = false;
    dispatching.swap(queue);
    for (const InputEvent& event : dispatching) {
        Guarded("input", [&] { std::visit([this](const auto& kind) { Apply(kind); }, event); });
    }
    dispatching.clear();
}

void Input::CancelTouch() {
    touching = false;
    Mark(pressed, nullptr, &Control::pressed);
    if (const auto view = std::exchange(dragged, nullptr)) view->OnDragEnd(pointer);
}

bool Input::WasPressed(Key key) const {
    return std::ranges::find(keysNow, key) != keysNow.end();
}

Node* Input::NodeAt(Vec2 world) {
    composition.Gather(App().scenes.Tree());
    const UiComponent* hit = composition.ComponentAt(world);
    return hit ? &hit->GetNode() : nullptr;
}

Control* Input::ControlFor(Node* node) {
    return NearestEnabled<Control>(node, [](const Control&) { return true; });
}

Control* Input::ControlAt(Vec2 world) {
    return ControlFor(NodeAt(world));
}

void Input::Select(Control* control) {
    Mark(selected, control, &Control::selected);
}

void Input::Mark(Handle<Control>& holder, Control* control, bool Control::*flag) {
    if (Control* before = std::exchange(holder, control).Get(); before && before != control) {
        before->*flag = false;
        before->RefreshState();
    }
    if (!control) return;
    control->*flag = true;
    control->RefreshState();
}

void Input::Apply(const PointerEvent& event) {
    pointer = App().screen.ToWindow().Inverse() * event.pixel;
    switch (event.phase) {
        case PointerEvent::Phase::Down: return Press();
        case PointerEvent::Phase::Move: return Move();
        case PointerEvent::Phase::Up: return Release();
    }
}

void Input::Apply(const WheelEvent& event) {
    if (Draggable* view = DraggableOf(NodeAt(pointer), {0, 1})) view->OnWheel(event.notches);
}

void Input::Apply(const KeyEvent& event) {
    keysNow.push_back(event.key);
    if (!WantsText()) return;
    if (event.key == Key::Backspace) selected->OnBackspace();
    if (event.key == Key::Enter) selected->OnSubmit();
}

void Input::Apply(const TextEvent& event) {
    if (WantsText()) selected->OnText(event.utf8);
}

void Input::Press() {
    CancelTouch();
    touching = touchedNow = true;
    slid = false;
    pressPoint = pointer;
    touched = NodeAt(pointer);
    TellTouchDown(touched.Get());
    Control* control = ControlFor(touched.Get());
    if (control && !control->Responds()) control = nullptr;
    Mark(pressed, control, &Control::pressed);
    Select(control);
}

void Input::Move() {
    if (!touching) return Mark(hovered, ControlAt(pointer), &Control::hovered);
    if (!slid && glm::distance(pointer, pressPoint) > kDragThreshold) BeginDrag();
    if (dragged && dragged->IsActiveAndEnabled()) dragged->OnDrag(pointer);
}

void Input::BeginDrag() {
    slid = true;
    dragged = DraggableOf(touched.Get(), pointer - pressPoint);
    if (!dragged) return;
    Mark(pressed, nullptr, &Control::pressed);
    dragged->OnDragBegin(pressPoint);
}

void Input::Release() {
    // A control that was hidden or switched off under the finger has forgotten the press.
    Control* control = pressed && pressed->pressed ? pressed.Get() : nullptr;
    const bool tapped = control && IsStillOn(*control);
    CancelTouch();
    if (tapped && control->Responds()) control->OnTap(pointer);
}

// A pressed control may shrink away from a finger on its edge. A finger that has not moved is therefore still on it
// as long as nothing has come to cover its middle.
bool Input::IsStillOn(const Control& control) {
    return ControlAt(pointer) == &control || (!slid && ControlAt(control.GetNode().WorldRect().Center()) == &control);
}

}  // namespace quorvex::engine
