#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace quorvex::menus {
class IPopUp;
}

namespace quorvex::soak {

using Tally = std::map<std::string, std::int64_t>;

/// Looks at the game after every command: counts the levels that end and the popups that open, and throws when the
/// game contradicts itself, as when its idea of whether a popup is on is not what the screen shows, or when Home has
/// lost its HUD.
class Referee {
public:
    explicit Referee(Tally& totals) : tally(totals) {}

    void Look();
    /// For when the game has been restarted.
    void Forget();

    int LevelsFinished() const { return levelsFinished; }

private:
    void WatchLevel();
    void WatchPopups();
    void WatchHome();

    Tally& tally;
    int levelsFinished = 0;
    bool inPlay = false;
    std::vector<Handle<menus::IPopUp>> popups;
    std::vector<std::string> lastOpen;
    std::optional<double> disagreeingSince, homeBareSince;
};

}  // namespace quorvex::soak
