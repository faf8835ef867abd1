#pragma once

#include <map>
#include <string_view>

#include "core/player/booster.h"
#include "core/player/data_version.h"
#include "core/player/encrypted_data_container.h"
#include "core/player/encrypted_save_load_manager.h"
#include "core/player/player_identity_data.h"

namespace quorvex::core {

/// The front door to all that is kept about the player between runs.
class PlayerData {
public:
    using EncryptedDataContainer = core::EncryptedDataContainer;
    using EncryptedSaveLoadManager = core::EncryptedSaveLoadManager;
    using PlayerIdentityData = core::PlayerIdentityData;
    using Boosters = std::map<Booster::BoosterType, Booster>;

    /// The record: loaded by the first call, and the same object for the rest of the run. A change of an amount, the
    /// streak or an entitlement is saved at the end of its frame without being asked for.
    static EncryptedDataContainer& EncryptedDataContainerInstance();
    /// For the saving itself: the record on disk is up to date.
    static void NoteRecordSaved();

    /// Built by the first call, with the prices of that moment.
    static Boosters& OwnedBoosters();
    /// Stores a count and raises the data version. A booster that is already in the table does not notice.
    static void SaveBoosterData(Booster::BoosterType type, int amount);

    /// The date stored under the key. A missing or unreadable one is now, which is to say expired.
    static UtcTime GetExpireDate(std::string_view key);

private:
    static Boosters LoadBoostersData();
};

}  // namespace quorvex::core
