#pragma once

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// Widens its node, the ground of a one-line label, for a text that would not fit it at the label's full size, so that
/// a long number grows its badge rather than shrinking out of reading.
class WidthFitter final : public Component {
public:
    WidthFitter(Handle<Label> text, float textMargins) : label(std::move(text)), margins(textMargins) {}

private:
    void OnCreate() override { least = GetNode().size.x; }
    void OnLateUpdate() override {
        const TextLayout& layout = label->Layout();
        if (layout.FontSize() <= 0) return;
        const float natural = layout.Size().x * label->style.size / layout.FontSize();
        GetNode().size.x = std::max(least, std::ceil(natural + margins));
    }

    Handle<Label> label;
    float margins, least = 0;
};

}  // namespace quorvex::scenes::kit
