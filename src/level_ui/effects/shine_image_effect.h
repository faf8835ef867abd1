#pragma once

#include "engine/engine.h"

namespace quorvex::level_ui {

/// Sweeps a gleam over a picture again and again, each time at another place across it.
class ShineImageEffect final : public Component {
public:
    struct Setup {
        Handle<Image> gleam;
        /// A sweep runs from the first y to the last, at a random x between the two.
        Vec2 initialScrollPos{0}, lastScrollPos{0};
        float shineDureation = 1;
    };

    explicit ShineImageEffect(Setup look) : shine(std::move(look)) {}

    /// Once on, it sweeps whenever its node is active.
    void EffectStart(bool on);

private:
    void OnEnable() override { EffectStart(wanted); }

    Task<> Shine() const;
    Task<> ShineOnePass() const;

    Setup shine;
    bool wanted = false;
};

}  // namespace quorvex::level_ui
