#pragma once

// The look of the game, once. Every function adds a named child to `parent`, in its middle and at a good size, and
// returns it to be placed: kit::Button(page, "okButton", LocalizationContents::YES).At(anchor::kBottom, {0, 200}).

#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/layers.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/readouts.h"
#include "scenes/kit/stage.h"
#include "scenes/kit/text.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/window.h"
