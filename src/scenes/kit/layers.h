#pragma once

#include <string>

#include "scenes/kit/piece.h"

namespace quorvex::scenes::kit {

/// The drawing order of the whole game. A level loads over the menu scene, whose HUD and popups stay in use above it.
/// The steps are wide, so that a screen may add a little to its own.
namespace order {
inline constexpr int kMenu = 0;
inline constexpr int kLevelWorld = 100;
inline constexpr int kLevelInterface = 200;
inline constexpr int kTutorial = 300;
inline constexpr int kHud = 400;
/// Settings, the profile and the like: over the HUD, under what they may ask.
inline constexpr int kPanels = 500;
inline constexpr int kPopups = 600;
inline constexpr int kHudOverPopups = 700;
inline constexpr int kFlyingCurrency = 800;
inline constexpr int kWaitingOverlay = 900;
inline constexpr int kSplash = 1000;
// What the device would draw lies over all of the game, even an open drop-down list.
inline constexpr int kSandboxBanner = 31000;
inline constexpr int kSandboxScreens = 31100;
inline constexpr int kDebugConsole = 32000;
}  // namespace order

/// An empty node that fills its parent.
Node& Group(Node& parent, std::string name);
/// A group with its own place in the drawing order.
Piece<Canvas> Layer(Node& parent, std::string name, int sortingOrder);
/// A group that keeps out of the display's cut-out. Its parent covers the stage.
Node& SafeArea(Node& parent, std::string name = {});

/// Dims what lies behind, and keeps touches from it.
Piece<Image> Veil(Node& parent, std::string name = "veil");
/// Keeps touches from what lies behind, unseen.
Piece<Image> InputBlocker(Node& parent, std::string name = "inputBlocker");

}  // namespace quorvex::scenes::kit
