#pragma once

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// Keeps a wrapped label's node as tall as its text.
class TextHeightFitter final : public Component {
public:
    explicit TextHeightFitter(Handle<Label> wrapped) : label(std::move(wrapped)) {}

private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void Fit() { GetNode().size.y = std::ceil(label->Layout().Size().y + label->style.size * kAir); }

    /// For accents and outlines, as a fraction of the text's size.
    static constexpr float kAir = 0.25f;

    Handle<Label> label;
};

}  // namespace quorvex::scenes::kit
