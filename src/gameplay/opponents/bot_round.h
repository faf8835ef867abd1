#pragma once

#include "gameplay/level/main_level_events.h"
#include "gameplay/level/main_level_parts.h"

namespace quorvex::gameplay {

/// An opponent and the level around it, all of which outlive its move.
struct BotRound {
    Bot& bot;
    MainLevelLocalData& level;
    MainLevelEvents& hub;
    MainLevelBus& bus;
    const MainLevelParts& parts;
};

/// Decides one move, shows it on cards and on the board, and ends it with the event that says what follows.
Task<> BotRoundCoroutine(BotRound round);

}  // namespace quorvex::gameplay
