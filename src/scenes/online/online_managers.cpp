/*
 * Adds the online managers under the root, a child node for each, and connects the timer to the
 * league's coordinator.
 */
#include "scenes/online/online_managers.h"

#include "online/gateway/nakama_manager.h"
#include "online/league/league_timer.h"
#include "online/league/my_nakama_manager.h"

namespace quorvex::scenes {

void BuildOnlineManagers(Node& root) {
    root.AddChild("NakamaManager").Add<online::NakamaManager>(Service<online::ServerAccess>());
    // Must be made before MyNakamaManager, whose setup refers to it.
    auto& timer = root.AddChild("LeagueTimer").Add<online::LeagueTimer>();
    root.AddChild("MyNakamaManager").Add<online::MyNakamaManager>({.leagueTimer = timer});
}

}  // namespace quorvex::scenes
