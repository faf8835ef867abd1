#pragma once

#include "engine/engine.h"

namespace quorvex::level_ui {

/// Slides a panel between where it was built and a hiding place, in which it is inactive. The last call wins, even
/// halfway through a slide. A moving panel takes no touches, so nothing slides under a finger that meant something
/// else.
class Slider {
public:
    struct Motion {
        float seconds = 0.35f;
        Ease showEase = Ease::OutBack;
    };

    /// An inactive panel starts hidden. `drop` is how far down it hides.
    Slider(Node& slidingPanel, float drop, Motion slideMotion);

    /// Gives the slide, which has ended already when there was nothing to do.
    Tween Show(bool on);
    bool IsShown() const { return shown; }

private:
    Handle<Node> panel;
    Handle<CanvasGroup> group;
    Motion motion;
    float shownY, hiddenY;
    bool shown;
    Tween slide;
};

}  // namespace quorvex::level_ui
