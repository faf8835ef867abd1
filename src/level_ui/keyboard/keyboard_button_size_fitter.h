#pragma once

#include "engine/engine.h"

namespace quorvex::level_ui {

/// Makes a key a share of its keyboard's width, so that the keys fill any screen.
class KeyboardButtonSizeFitter final : public Component {
public:
    struct Setup {
        Handle<Node> referenceRecttransform;
        float multiplyWidth = 1;
    };

    explicit KeyboardButtonSizeFitter(Setup setup) : fit(std::move(setup)) {}

    void AdjustSize() const {
        if (!fit.referenceRecttransform) return;
        GetNode().size.x = fit.referenceRecttransform->LocalRect().Size().x * fit.multiplyWidth;
    }

private:
    Setup fit;
};

}  // namespace quorvex::level_ui
