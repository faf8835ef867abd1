#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// A badge that wiggles on a button to draw attention. Only the badge moves: the button stays still.
class ButtonWarningIcon final : public Component {
public:
    struct Setup {
        /// Its node is shown, hidden and shaken, with all that lies on it.
        Handle<Image> warningImage;
        int vibrato = 20;
        float duration = 0.5f;
        /// In degrees.
        float strength = 60;
    };

    explicit ButtonWarningIcon(Setup setup) : settings(std::move(setup)) {}

    void Activate(bool on);

private:
    Setup settings;
};

}  // namespace quorvex::core
