#pragma once

#include <vector>

#include "engine/engine.h"

namespace quorvex::gameplay {

/// A level's backdrop: it changes between the board's and the wheel's, and lights the stage for a win or a loss.
class BGSceneController final : public Component {
public:
    enum class BG_Modes { Gameplay, Slotwheel, LuckySlotWheel };

    struct Setup {
        /// A level without a wheel needs none of these four.
        Handle<Node> gameplayBG, slotwheelBG, goodLuckSign, getRichSign;
        std::vector<Handle<Image>> spotlights;
        Handle<ParticleSystem> skyEffect;
        std::vector<Color> winningColor;
    };

    explicit BGSceneController(Setup setup) : stage(std::move(setup)) {}

    void ChangeBG(BG_Modes mode) const;
    /// Every spotlight comes up in a colour of its own and sweeps the stage.
    void WinState() const;
    void FailState() const;

private:
    Setup stage;
};

}  // namespace quorvex::gameplay
