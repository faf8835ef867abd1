#pragma once

#include "core/localization/localization_contents.h"
#include "engine/async/task.h"
#include "online/league/league_prize.h"

namespace quorvex::online {

/// What a finished season means for the player, and the taking of it.
struct LeagueClaim {
    enum class Case { Promotion, Legendary, Demotion, Join };

    Case Outcome() const;
    core::LocalizationContents OutcomeText() const;
    /// All zero for a rank that wins none.
    LeaguePrize::Prizes Prize() const;

    /// Deletes the stored result, credits the prize and takes over the tier that the server has assigned. It gives
    /// false, and changes nothing, when the result could not be deleted. Call it once for a result: the server does not
    /// tell a second delete from the first.
    static engine::Task<bool> Take(LeagueClaim claim);

    /// The tier that the season was played in.
    int tier = 0;
    int rank = 0;
};

}  // namespace quorvex::online
