/*
 * Reads the opponents' table into one set for each language and difficulty, and draws the tiers of
 * a level's two opponents from the set that fits it. The draw works on a copy of the set's tiers,
 * from which entries are struck between the two picks, so the first result shapes the odds of the
 * second.
 */
#include "flow/content/bot_attribute_set.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace quorvex::flow {
namespace {

using enum BotDifficicultyTierEnum;

constexpr int kNewcomerLevels = 10;
// In the order of the enum's values: an index here is cast to a tier and back, so Regular must
// stay at 1.
constexpr std::array<std::string_view, 3> kTierNames{"Easy", "Regular", "Difficult"};

BotDifficicultyTierEnum TierNamed(const std::string& name) {
    const auto found = std::ranges::find(kTierNames, name);
    if (found == kTierNames.end()) throw std::runtime_error("data/opponents.json: unknown tier " + name);
    return static_cast<BotDifficicultyTierEnum>(found - kTierNames.begin());
}

/// The sets by language and difficulty.
struct OpponentTable {
    // Only the names differ by language; sprites and tiers are copied into each language's set. A
    // missing key or an unknown tier throws.
    OpponentTable() {
        const auto table = nlohmann::json::parse(ReadAsset("data/opponents.json"));
        for (const auto language : core::kLanguages) {
            for (const auto& [difficulty, tiers] : table.at("Tiers").items()) {
                BotAttributeSet& set = sets[language][std::stoi(difficulty)];
                table.at("avatarSprites").get_to(set.avatarSprites);
                table.at("botNames").at(CodeOf(language)).get_to(set.botNames);
                for (const auto& name : tiers) set.Tiers.push_back(TierNamed(name));
            }
        }
    }

    core::PerLanguage<std::map<int, BotAttributeSet>> sets;
};

}  // namespace

std::string_view NameOf(BotDifficicultyTierEnum tier) {
    return kTierNames.at(static_cast<std::size_t>(tier));
}

const BotAttributeSet& BotAttributeSet::Of(const MainLevelAttributes& level) {
    // Throws std::out_of_range for a difficulty that the table does not list.
    return Slot<OpponentTable>().sets[level.Language()].at(level.DifficultyTier());
}

std::array<BotDifficicultyTierEnum, 2> BotAttributeSet::GetRandomTiers(const MainLevelAttributes& level,
                                                                       int totalLevelsPlayed, Random& dice) const {
    std::array<BotDifficicultyTierEnum, 2> drawn{};
    std::vector<BotDifficicultyTierEnum> tempTiers;
    for (auto& tier : drawn) {
        if (tempTiers.empty()) tempTiers = Tiers;
        // Repeated on each pass, since a refill from Tiers brings the difficult entries back.
        if (level.DifficultyTier() == MainLevelAttributes::kEasiestTier) std::erase(tempTiers, Difficult);
        if (tempTiers.empty()) throw std::runtime_error("No opponent tier can be drawn for " + level.LevelID());
        tier = dice.Pick(tempTiers);
        // Strikes every entry of that tier, not just the one drawn. From Easy, Easy, Regular, an
        // Easy first leaves only Regular. A Regular strikes nothing, and from the 11th level
        // played neither does a Difficult.
        if (tier == Easy || (tier == Difficult && totalLevelsPlayed <= kNewcomerLevels)) std::erase(tempTiers, tier);
    }
    LogInfo("{}.tier level- {} ==> QUOTE: {}", level.DifficultyTier(), level.LevelID(), level.OriginalText());
    LogInfo("TotalLevelsPlayed = {}, selected bots: {} - {}", totalLevelsPlayed, NameOf(drawn[0]), NameOf(drawn[1]));
    return drawn;
}

}  // namespace quorvex::flow
