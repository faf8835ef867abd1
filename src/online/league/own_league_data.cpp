/*
 * Gathers the player's own league data from the local player data, and the user name from the
 * gateway.
 */
#include "core/player/player_identity_data.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/league_records.h"

namespace quorvex::online {

NakamaLeagueData NakamaLeagueData::GetThisPlayerNakamaLeagueData() {
    using Player = core::PlayerIdentityData;
    // The values are matched by position, so their order must stay that of the struct's fields.
    return {Player::PlayerTierLocalEncrypted(),
            Player::PlayerMoney(),
            {Player::PlayerAvatarURL(), Player::PlayerNameLocal(), Player::PlayerStreakPointRank(),
             Player::PlayerTrophyCountLocalEncrypted(), NakamaManager::Instance()->NakamaUserName()}};
}

}  // namespace quorvex::online
