#pragma once

#include "level_ui/tutorial/tutorial_hand.h"

namespace quorvex::scenes {

/// The hand with its dimming, its speaker and its skip button, over everything up to `sortingOrder`. The parent that it
/// is made under covers the stage.
Template<level_ui::TutorialHand> TutorialHandTemplate(int sortingOrder);

}  // namespace quorvex::scenes
