#pragma once

#include <string_view>

#include "engine/engine.h"

namespace quorvex::level_ui {

/// A label on a ground that shows only while there is something to read.
struct Caption {
    Handle<Node> ground;
    Handle<Label> label;

    void SetText(std::string_view text) const {
        label->SetText(text);
        ground->SetActive(!text.empty());
    }
};

}  // namespace quorvex::level_ui
