#pragma once

#include "core/ui/elements/ui_element_base.h"

namespace quorvex::online {

/// While it is open, its node keeps touches from what lies behind.
class InputBlocker final : public core::UIElementBase {};

}  // namespace quorvex::online
