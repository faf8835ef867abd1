#pragma once

#include "core/player/player_data.h"

namespace quorvex::core {

/// The player's record, for code that names it often.
inline EncryptedDataContainer& PlayerRecord() {
    return PlayerData::EncryptedDataContainerInstance();
}

/// Credits the record at once, for a flight that brings the change onto the display later (Currency::AddUnshown).
/// Answers by how much it changed, which is less than asked where the amount stops at zero.
inline std::int64_t AddToRecord(Currency& currency, std::int64_t change) {
    return currency.AddUnshown(change);
}

/// Changes the real amount and the one on display together, with no flight in between.
inline void AddAtOnce(Currency& currency, std::int64_t change) {
    currency.Add(change);
    currency.EqualizeFakeToReal();
}

}  // namespace quorvex::core
