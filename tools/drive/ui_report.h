#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quorvex::drive {

/// A label or a control as a person would find it on the screen.
struct UiNode {
    std::string path;
    /// For a control, the texts on it.
    std::string text;
    /// In pixels from the top left; for a control, its touch area.
    Rect rect;
    /// For a control, the least that it is touched by: its own rectangle, grown to the smallest touch area but
    /// without the padding that slim art gets.
    Rect target;
    /// For a control, its own rectangle, where its art lies.
    Rect drawn;
    /// The part of `drawn`, or of a label's rectangle, that its clip lets show, as in a scrolled list.
    Rect shown;
    /// For a control, what its pictures and those below it paint, such as an icon that overhangs its end or swells;
    /// its own rectangle when it paints none.
    Rect art;
    /// For a label, the height of its letters' em box in pixels, after shrinking to fit and scaling.
    float textSize = 0;
    bool isControl = false;
    /// A touch at its centre would reach it, whether it is interactable or not.
    bool reachable = false;
    bool tappable = false;
    bool overflows = false;

    /// Whether the path ends in `name`. Of "Popup/button" the first part may lie any way up the path.
    bool Matches(std::string_view name) const;
};

/// What the current application shows, from back to front.
std::vector<UiNode> ReportUi();

}  // namespace quorvex::drive
