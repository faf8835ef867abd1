/*
 * Decides which level comes next: a fixed one while the count lies in the scripted opening, and
 * after that a random draw from a pool. The pools are built on first use from the player's played
 * sets, refilled when empty and dropped when the language changes. They hold positions in the
 * current language's lists, while the played sets hold level numbers, so the two must not be
 * mixed.
 */
#include "flow/levels/level_order_so.h"

#include <algorithm>

#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "engine/engine.h"
#include "flow/levels/level_loader.h"

namespace quorvex::flow {
namespace {

using core::LocalizationManager;
using Pool = LevelOrderSO::Pool;

constexpr std::string_view kTierIndexKey = "difficulty_idx";
constexpr int kShortLevelRows = 2;

std::set<int>& PlayedMain() {
    return core::PlayerData::EncryptedDataContainerInstance().PlayedMainLevelIDs();
}

std::set<int>& PlayedBonus() {
    return core::PlayerData::EncryptedDataContainerInstance().PlayedBonusLevelIDs();
}

template <typename Level>
Pool Drawable(const std::vector<Level>& levels, const std::set<int>& played) {
    Pool pool;
    for (int i = 0; i < std::ssize(levels); ++i) {
        // Levels marked as not random stay out even when unplayed, so only the script can serve
        // them.
        if (!levels[i].NotRandomLevel && !played.contains(levels[i].LevelIDNumber())) pool.insert(i);
    }
    return pool;
}

template <typename Level>
const Pool& Stocked(std::optional<Pool>& pool, const std::vector<Level>& levels, std::set<int>& played) {
    if (!pool) pool = Drawable(levels, played);
    // An empty pool starts a new round, and this wipes the played set in the player's own record.
    // The pool can still be empty afterwards, if the catalogue has no level open to chance; Draw
    // throws then.
    if (pool->empty()) {
        played.clear();
        pool = Drawable(levels, played);
    }
    return *pool;
}

/// False when no level has that number.
template <typename Level>
bool Remove(Pool& pool, const std::vector<Level>& levels, int levelIDNumber) {
    const auto found = std::ranges::find(levels, levelIDNumber, &LevelAttributes::LevelIDNumber);
    if (found == levels.end()) return false;
    // Erasing a position that is not in the pool does nothing, so true means that the level
    // exists, not that it was still unplayed.
    pool.erase(static_cast<int>(found - levels.begin()));
    return true;
}

template <typename Level>
const Level& Draw(const Pool& pool, const std::vector<Level>& levels) {
    if (pool.empty()) throw std::logic_error("The catalogue has no level to draw");
    return levels[App().dice.Pick(pool)];
}

}  // namespace

int LevelOrderSO::NextDifficultyTierIdx() {
    // The stored index may lie past the end and is wrapped on reading: with four entries, a stored
    // 4 gives 0 and a stored 5 gives 1. A negative one counts as 0. The order needs at least one
    // entry, or the remainder divides by zero.
    return std::max(0, App().preferences.GetInt(kTierIndexKey)) % static_cast<int>(levelDifficultyOrder.size());
}

void LevelOrderSO::SetNextDifficultyTierIdx(int index) {
    App().preferences.SetInt(kTierIndexKey, index);
}

const MainLevelAttributes* LevelOrderSO::ScriptedLevel(int playedCount) {
    const auto scripted = First20LevelList();
    // Counts start at 1 because the tutorial comes first. With a list of 20, count 1 gives entry
    // 0, count 20 gives entry 19, and 0 or 21 gives null.
    return playedCount >= 1 && playedCount <= std::ssize(scripted) ? scripted[playedCount - 1] : nullptr;
}

const MainLevelAttributes& LevelOrderSO::GetNextMainLevelAttribute(int playedCount) {
    const auto* scripted = ScriptedLevel(playedCount);
    return scripted ? *scripted : RandomUnlockedMainLevelAtt();
}

const MainLevelAttributes& LevelOrderSO::RandomUnlockedMainLevelAtt() {
    const int tier = levelDifficultyOrder[NextDifficultyTierIdx()];
    // A tier that has run out gets its own played levels back, while the other tiers keep theirs.
    // The pool is then read afresh, since the release has dropped it.
    if (UnplayedOfTier(tier).empty()) ReleaseThatCategoryPlayedLevels(tier);
    if (const Pool ofTier = UnplayedOfTier(tier); !ofTier.empty()) return Draw(ofTier, MainLevelOrder());

    LogError("Something wrong with _RandomUnlockedMainLevelAtt");
    return Draw(UnplayedMainLevels(), MainLevelOrder());
}

const BonusLevelAttributes& LevelOrderSO::RandomUnlockedBonusLevelAtt(int desiredRowCount) {
    const auto& bonus = BonusLevelOrder();
    if (desiredRowCount > 0) {
        // A copy, so the filter leaves the longer levels in the real pool. When no short one is
        // left, the draw below takes any length.
        Pool shortLevels = UnplayedBonusLevels();
        std::erase_if(shortLevels, [&](int i) { return bonus[i].RowCount() != kShortLevelRows; });
        if (!shortLevels.empty()) return Draw(shortLevels, bonus);
    }
    return Draw(UnplayedBonusLevels(), bonus);
}

const Pool& LevelOrderSO::UnplayedMainLevels() {
    FollowLanguage();
    if (!unplayedMainLevels) LogInfo("Arranging unplayed levels");
    return Stocked(unplayedMainLevels, MainLevelOrder(), PlayedMain());
}

const Pool& LevelOrderSO::UnplayedBonusLevels() {
    FollowLanguage();
    return Stocked(unplayedBonusLevels, BonusLevelOrder(), PlayedBonus());
}

void LevelOrderSO::RemoveFromUnplayedMainLevels(int levelIDNumber, bool failed) {
    // Called for its effect: the pool must exist and fit the current language before it is
    // dereferenced below.
    UnplayedMainLevels();
    if (!Remove(*unplayedMainLevels, MainLevelOrder(), levelIDNumber)) return;
    // A failure goes back to the first entry of the difficulty order, and a win moves from 2 to 3,
    // for example.
    SetNextDifficultyTierIdx(failed ? 0 : NextDifficultyTierIdx() + 1);
}

void LevelOrderSO::RemoveFromUnplayedBonusLevels(int levelIDNumber) {
    UnplayedBonusLevels();
    Remove(*unplayedBonusLevels, BonusLevelOrder(), levelIDNumber);
}

void LevelOrderSO::TestMainLevelPooling() {
    // Read first, because marking the level moves the index. The marking is real: it changes the
    // player's record and counters and saves them.
    const int tier = levelDifficultyOrder[NextDifficultyTierIdx()];
    LevelLoader::MarkPlayedLastUnlockedLevel(&RandomUnlockedMainLevelAtt(), false);
    LogInfo(
        "difficultyTier: {}\nunplayedMainLevels: {}\nunplayedMainLevels_I: {}\nunplayedMainLevels_II: {}\n"
        "unplayedMainLevels_III: {}\nTotalMainLevelsPlayed: {}\n",
        tier, UnplayedMainLevels().size(), UnplayedOfTier(1).size(), UnplayedOfTier(2).size(), UnplayedOfTier(3).size(),
        LevelLoader::TotalMainLevelsPlayed());
}

void LevelOrderSO::DBG() {
    for (const int number : PlayedMain()) LogInfo("{}", number);
}

const LanguageLevels& LevelOrderSO::Levels() {
    const auto language = LocalizationManager::CurrentLanguage();
    // Loaded on first use and then kept, because LevelManager holds a pointer to a level inside.
    if (!levels[language]) levels[language] = LanguageLevels::Load(language);
    return *levels[language];
}

void LevelOrderSO::FollowLanguage() {
    const auto language = LocalizationManager::CurrentLanguage();
    if (std::exchange(currentUnplayedPoolLanguage, language) == language) return;
    if (unplayedMainLevels) LogWarning("UnplayedMainLevels is nullified due to language change");
    // Both pools go, as the same position can mean another level in the new language's list.
    unplayedMainLevels = unplayedBonusLevels = std::nullopt;
}

Pool LevelOrderSO::UnplayedOfTier(int tier) {
    Pool pool = UnplayedMainLevels();
    const auto& main = MainLevelOrder();
    std::erase_if(pool, [&](int i) { return main[i].DifficultyTier() != tier; });
    return pool;
}

void LevelOrderSO::ReleaseThatCategoryPlayedLevels(int tier) {
    for (const auto& level : MainLevelOrder()) {
        if (level.DifficultyTier() == tier) PlayedMain().erase(level.LevelIDNumber());
    }
    LogInfo("==> ReleaseThatCategoryPlayedLevels");
    // The loop edits only the played set. Without this reset the old pool would live on and the
    // released levels would stay out of the draw.
    unplayedMainLevels.reset();
}

}  // namespace quorvex::flow
