#pragma once

#include "scenes/kit/kit.h"

namespace quorvex::scenes {

/// The consent manager with the game's own privacy notice, closed.
void BuildConsentManager(Node& parent);

/// For a cream card. It hides itself where the player has no privacy choice to make.
kit::ButtonPiece BuildPrivacySettingsButton(Node& parent);

}  // namespace quorvex::scenes
