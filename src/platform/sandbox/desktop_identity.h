#pragma once

#include <string>

namespace quorvex::platform {

/// One identifier for this user on this machine, which gives neither away.
std::string DesktopDeviceId();

/// The two-letter language of the user's locale; "en" when there is none.
std::string DesktopLanguage();

}  // namespace quorvex::platform
