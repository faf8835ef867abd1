#pragma once

#include "core/extensions/saturating_add.h"
#include "core/player/player_data.h"

namespace quorvex::core {

/// The player's record, for code that names it often.
inline EncryptedDataContainer& PlayerRecord() {
    return PlayerData::EncryptedDataContainerInstance();
}

/// Changes the real amount and the one on display together, with no flight in between.
inline void AddAtOnce(Currency& currency, std::int64_t change) {
    currency.SetAmount(SaturatingAdd(currency.Amount(), change));
    currency.EqualizeFakeToReal();
}

}  // namespace quorvex::core
