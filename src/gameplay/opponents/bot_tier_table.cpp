/*
 * Reads the JSON asset on each load and picks out the object stored under the tier's name. The
 * macros generate the conversions, in which a missing key throws instead of leaving the field's
 * default.
 */
#include "gameplay/opponents/bot_tier_table.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace quorvex::gameplay {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BotTierTable::FewLetters, hidden, guess, right)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BotTierTable, vowelChance, vowelOnlyAfterConsonants, fewLetters,
                                   rightLetterChanceBySpin, passInsteadOfWrongGuess)

BotTierTable BotTierTable::Load(BotDifficicultyTierEnum tier) {
    const std::string name(NameOf(tier));
    auto table = nlohmann::json::parse(engine::ReadAsset("data/opponent_tiers.json")).at(name).get<BotTierTable>();
    // An empty list converts without an error, but it would leave no chance to take for even the
    // first spin.
    if (table.rightLetterChanceBySpin.empty()) throw std::runtime_error("The opponent tier " + name + " has no spins");
    return table;
}

}  // namespace quorvex::gameplay
