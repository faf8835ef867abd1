#pragma once

#include <string>

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// Keeps its node, a child of a centred label, just before the text, so that the two read as one.
class LeadingIcon final : public Component {
public:
    LeadingIcon(Handle<Label> parentLabel, float gapToText) : label(std::move(parentLabel)), gap(gapToText) {}

private:
    void OnLateUpdate() override {
        if (followed == label->Text()) return;
        followed = label->Text();
        GetNode().position.x = -(label->Layout().Size().x + GetNode().size.x) / 2 - gap;
    }

    Handle<Label> label;
    float gap;
    std::optional<std::string> followed;
};

}  // namespace quorvex::scenes::kit
