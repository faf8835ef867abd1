/*
 * Wraps a refresh of the league in the loading overlay, and picks the failure text by whether
 * there is a connection.
 */
#include "online/league/screens/league_refresh.h"

#include "core/connectivity/internet_connection_checker.h"
#include "online/league/my_nakama_manager.h"

namespace quorvex::online {

Task<> RefreshLeague(LeagueLoadingScreen overlay, std::string_view requester, bool force) {
    overlay.ActivateSpinner();
    overlay.ActivateInputBlocker();
    co_await MyNakamaManager::InitAndGetLeaderboardList(requester, force);
    // The flag is shared by all requesters, so the overlay also stays up for a refresh that
    // another one began.
    co_await WaitWhile(MyNakamaManager::RequestingFromServer);
    overlay.DeactivateSpinner();
    overlay.DeactivateInputBlocker();
}

core::LocalizationContents LeagueFailureText() {
    using enum core::LocalizationContents;
    return core::InternetConnectionChecker::InternetConnectionON() ? ERROR_WARNING : NETWORK_WARNING;
}

}  // namespace quorvex::online
