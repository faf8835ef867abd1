/*
 * Goes straight to the screen if the preference key exists, and otherwise hands `show` to the
 * profile editor as its callback.
 */
#include "online/scoreboard/scoreboard_button.h"

#include "online/profile_editor/player_profile_manager.h"

namespace quorvex::online {

void ScoreboardButton::Act() {
    if (App().preferences.HasKey(IsProfileEditOpenedBeforeKey)) return show();
    // Written before anything is saved, so an abandoned first edit still counts and the next press
    // calls `show` directly.
    App().preferences.SetInt(IsProfileEditOpenedBeforeKey, 1);
    PlayerProfileManager::Instance()->OpenPlayerProfile(show);
}

}  // namespace quorvex::online
