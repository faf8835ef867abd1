#pragma once

#include "engine/engine.h"

namespace quorvex::level_ui {

/// While it lives, a control is drawn and touched just above a canvas that dims the screen. The control stays where it
/// is in the tree, so it goes on following its panel and the size of the screen.
class Lift {
public:
    Lift(Node& control, const Canvas& dimming) : canvas(control.GetOrAdd<Canvas>()), formerOrder(canvas->order) {
        canvas->order = dimming.order.value() + 1;
    }
    ~Lift() {
        if (canvas) canvas->order = formerOrder;
    }
    Lift(const Lift&) = delete;
    Lift& operator=(const Lift&) = delete;

private:
    Handle<Canvas> canvas;
    std::optional<int> formerOrder;
};

}  // namespace quorvex::level_ui
