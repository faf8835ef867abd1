#pragma once

#include <string_view>

#include "core/localization/localization_contents.h"
#include "online/waiting/waiting_overlay.h"

namespace quorvex::online {

/// Asks the coordinator for a refresh, and waits behind the overlay until no refresh runs any more, whoever began it.
Task<> RefreshLeague(LeagueLoadingScreen overlay, std::string_view requester, bool force);

/// What to tell the player when the league could not be reached.
core::LocalizationContents LeagueFailureText();

}  // namespace quorvex::online
