#pragma once

#include <string>
#include <string_view>

#include "engine/base/random.h"
#include "online/league/league_records.h"

namespace quorvex::online {

/// The standings of one group.
class PlayerPoolSO {
public:
    const Standings& PlayerDataPool() const { return playerDataPool; }
    void SetPlayerDataPool(Standings rows) { playerDataPool = std::move(rows); }
    /// The player's first row, or null.
    const CustomLeagueRecord* OwnRow() const;

    /// For the made-up players of a test.
    static std::string GenerateRandomName(engine::Random& dice);
    /// For designers: keeps the rows, if there are any, as JSON in the preferences.
    void SaveDataPoolLocal() const;

private:
    Standings playerDataPool;
};

}  // namespace quorvex::online
