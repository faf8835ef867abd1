#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

namespace quorvex::gameplay {

enum class BoardOutlineEffectMode { None, Regular, Correct, Fault, NextPlayer, WinState, LoseState };

/// The lamps around the board. Waves of light run along them, in colours and at a pace that tell how play stands.
/// The light follows from the clock while it is drawn, so it takes no updates.
class BoardOutline final : public Graphic {
public:
    struct Colors {
        /// On the crest of a wave, and between two.
        Color primary, secondary;
    };

    struct Setup {
        /// Clockwise.
        std::vector<Vec2> lamps;
        const Sprite *bulb = nullptr, *halo = nullptr;
        float bulbSize = 0, haloSize = 0;
        int lampsPerWave = 1;
        /// In the order of the modes.
        std::array<Colors, 7> colors;
    };

    explicit BoardOutline(Setup setup) : look(std::move(setup)) {}

    BoardOutlineEffectMode Mode() const { return mode; }
    /// Correct, Fault and NextPlayer return to Regular by themselves. Setting the current mode changes nothing.
    void SetMode(BoardOutlineEffectMode newMode);

    void Draw(DrawList& list, Rect rect, const Paint& paint) override;

private:
    /// How far the waves have run, in waves.
    double Travelled() const;

    Setup look;
    BoardOutlineEffectMode mode = BoardOutlineEffectMode::Regular;
    double travelledAtChange = 0, changeTime = 0;
    Tween turnBack;
};

}  // namespace quorvex::gameplay
