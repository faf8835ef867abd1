#pragma once

#include "core/extensions/saturating_add.h"
#include "core/player/player_data.h"

namespace quorvex::core {

/// The player's record, for code that names it often.
inline EncryptedDataContainer& PlayerRecord() {
    return PlayerData::EncryptedDataContainerInstance();
}

/// Changes the real amount alone, for a display that catches up later. Answers by how much it changed, which is less
/// than asked where the amount stops at zero.
inline std::int64_t AddToRecord(Currency& currency, std::int64_t change) {
    const std::int64_t before = currency.Amount();
    currency.SetAmount(SaturatingAdd(before, change));
    return currency.Amount() - before;
}

/// Changes the real amount and the one on display together, with no flight in between.
inline void AddAtOnce(Currency& currency, std::int64_t change) {
    AddToRecord(currency, change);
    currency.EqualizeFakeToReal();
}

}  // namespace quorvex::core
