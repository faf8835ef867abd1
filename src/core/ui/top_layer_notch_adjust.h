#pragma once

#include <optional>

#include "engine/engine.h"

namespace quorvex::core {

/// Moves a layer at the top of the screen out of the display's cut-out and from under the banner ad, and keeps it so
/// when the window is resized. All its measures are in design units.
class TopLayerNotchAdjust final : public Component {
public:
    enum class AdjustMode { Position, SizeExpand, SizeShrink };

    struct Setup {
        /// Room to keep below the cut-out.
        float notchOffset = 0;
        AdjustMode adjustMode = AdjustMode::Position;
        bool considerBanner = true;
    };

    explicit TopLayerNotchAdjust(Setup setup) : settings(setup) {}

    static bool HasNotch() { return SafeDistanceFromTopAfterNotch() > 0; }
    static float SafeDistanceFromTopAfterNotch();
    static float SafeDistanceFromTopAfterBanner();
    static float SafeDistanceFromTopAfterBannerAndNotch();
    /// The safe area's corners, in the world.
    static Vec2 MinSafeAnchorPoint() { return App().screen.SafeArea().min; }
    static Vec2 MaxSafeAnchorPoint() { return App().screen.SafeArea().max; }
    /// Logs every measure, for development.
    static void DebugConsole();

    /// How far the layer reached into the cut-out, and then under the banner; empty until measured.
    std::optional<float> DifferenceAfterNotch() const { return differenceAfterNotch; }
    std::optional<float> DifferenceAfterNotchAndBanner() const { return differenceAfterNotchAndBanner; }

private:
    void OnCreate() override;
    void OnEnable() override { FollowBanner(); }
    void CorrectForNotch();
    void FollowBanner();

    Setup settings;
    std::optional<float> differenceAfterNotch, differenceAfterNotchAndBanner;
    /// As the scene built the layer, and where it rests without a banner.
    float builtY = 0, builtHeight = 0, restingY = 0;
};

}  // namespace quorvex::core
