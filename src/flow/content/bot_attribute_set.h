#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "flow/content/level_attributes.h"

namespace quorvex::flow {

enum class BotDifficicultyTierEnum { Easy = 0, Regular = 1, Difficult = 2 };

std::string_view NameOf(BotDifficicultyTierEnum tier);

/// What the two opponents of a level are drawn from.
struct BotAttributeSet {
    /// Sprite names.
    std::vector<std::string> avatarSprites;
    std::vector<std::string> botNames;
    /// A tier that is listed more often is drawn more often.
    std::vector<BotDifficicultyTierEnum> Tiers;

    /// The set for a level's language and difficulty, from data/opponents.json.
    static const BotAttributeSet& Of(const MainLevelAttributes& level);

    /// Spares the easiest levels a difficult opponent, and a newcomer two of them; nobody gets two easy ones.
    /// Throws when that leaves nothing to draw.
    std::array<BotDifficicultyTierEnum, 2> GetRandomTiers(const MainLevelAttributes& level, int totalLevelsPlayed,
                                                          engine::Random& dice) const;
};

}  // namespace quorvex::flow
