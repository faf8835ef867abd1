#pragma once

namespace quorvex::menus {

/// What a popup answers as it closes. Null is held while no answer has been given.
enum class PopUpRespond { Yes, No, None, Null };

}  // namespace quorvex::menus
