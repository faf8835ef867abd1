#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "flow/content/language_levels.h"

namespace quorvex::flow {

/// The catalogue: the levels of the current language, and the choice of the next one among those not yet played.
/// A language's levels are read when they are first needed and then stay in place for the whole run.
class LevelOrderSO {
public:
    /// Positions in a list of levels.
    using Pool = std::set<int>;

    /// Wins move through these tiers, round and round; a loss starts them over.
    static constexpr std::array levelDifficultyOrder{1, 2, 1, 3};

    const MainLevelAttributes& TutorialLevel() { return Levels().tutorial; }
    std::vector<const MainLevelAttributes*> First20LevelList() { return Levels().Scripted(); }
    const std::vector<MainLevelAttributes>& MainLevelOrder() { return Levels().main; }
    const std::vector<BonusLevelAttributes>& BonusLevelOrder() { return Levels().bonus; }

    static int NextDifficultyTierIdx();
    static void SetNextDifficultyTierIdx(int index);

    /// The scripted level that follows so many played ones, the tutorial being the first; null outside the opening.
    const MainLevelAttributes* ScriptedLevel(int playedCount);
    const MainLevelAttributes& GetNextMainLevelAttribute(int playedCount);
    const MainLevelAttributes& RandomUnlockedMainLevelAtt();
    /// Any count above 0 asks for a level on two rows, while there is one.
    const BonusLevelAttributes& RandomUnlockedBonusLevelAtt(int desiredRowCount);

    /// A pool that has run out forgets the played levels of its kind and is full again.
    const Pool& UnplayedMainLevels();
    const Pool& UnplayedBonusLevels();
    /// Also moves the tier cycle. An unknown number changes nothing.
    void RemoveFromUnplayedMainLevels(int levelIDNumber, bool failed);
    void RemoveFromUnplayedBonusLevels(int levelIDNumber);

    /// For designers: draws a main level, records it as won and logs the pools.
    void TestMainLevelPooling();
    /// For designers: logs the played main levels.
    static void DBG();

private:
    const LanguageLevels& Levels();
    void FollowLanguage();
    Pool UnplayedOfTier(int tier);
    void ReleaseThatCategoryPlayedLevels(int tier);

    core::PerLanguage<std::optional<LanguageLevels>> levels;
    std::optional<Pool> unplayedMainLevels, unplayedBonusLevels;
    core::TarvelLocalizationLanguages currentUnplayedPoolLanguage{};
};

}  // namespace quorvex::flow
