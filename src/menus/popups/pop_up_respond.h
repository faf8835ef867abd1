#pragma once

#include <functional>

namespace quorvex::menus {

/// What a popup answers as it closes. Null is held while no answer has been given.
enum class PopUpRespond { Yes, No, None, Null };

/// Receives the answer; may be empty. Popups outlive the levels, so a level wraps its action in WhileAlive.
using PopUpCloseAction = std::function<void(PopUpRespond)>;

}  // namespace quorvex::menus
