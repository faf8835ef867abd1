#pragma once

#include "core/player/player_data.h"
#include "level_ui/hud/currency_indicator.h"

namespace quorvex::level_ui {

/// The player's gems, in the HUD and beside the popups that ask for some.
class GemIndicator final : public CurrencyIndicator {
public:
    using CurrencyIndicator::CurrencyIndicator;

    core::Currency& Currency() const override { return core::PlayerData::EncryptedDataContainerInstance().Gem; }
};

}  // namespace quorvex::level_ui
