#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text_layout.h"
#include "engine/ui/ui_component.h"

namespace quorvex::engine {

/// Text in its node's rectangle. Turn `style.rich` off for anything that another player wrote.
class Label final : public Graphic {
public:
    explicit Label(std::string_view initial = {}, TextStyle textStyle = {}) : style(textStyle), text(initial) {}

    const std::string& Text() const { return text; }
    void SetText(std::string_view newText) { text = newText; }

    /// The text as it lies in the node now.
    const TextLayout& Layout() { return LaidOutIn(GetNode().LocalRect()); }
    std::optional<std::string_view> LinkAt(Vec2 world);

    void Draw(DrawList& list, Rect rect, const Paint& paint) override;

    TextStyle style;

private:
    const TextLayout& LaidOutIn(Rect rect);

    std::string text;
    TextLayout layout;
};

}  // namespace quorvex::engine
