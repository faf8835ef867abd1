#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// A component with no behaviour, for a scene that needs one to hold.
class DailyGiftJson final : public Component {};

}  // namespace quorvex::devtools
