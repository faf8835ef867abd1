#pragma once

#include <functional>

#include "engine/engine.h"
#include "gameplay/wheel/slot_wheel_unit.h"

namespace quorvex::level_ui {

/// The place on a card that shows a slot of the wheel.
struct SlotPicture {
    Handle<Node> holder;
    /// Builds a slot's slice and label in a node that fills the holder.
    std::function<void(Node&, const gameplay::SlotWheelUnit&)> paint;

    void Show(const gameplay::SlotWheelUnit& slot) const {
        holder->DestroyChildren();
        holder->Instantiate("", [&](Node& picture) { paint(picture.Stretch(), slot); });
    }
};

}  // namespace quorvex::level_ui
