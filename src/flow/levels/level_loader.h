#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "flow/levels/level_order_so.h"

namespace quorvex::flow {

/// A level scene on its way. Its activation may be held back.
struct LevelLoad {
    SceneOperation operation;
    /// 0 for a bonus level.
    int difficultyTier = 0;
};

/// The front door to levels: chooses one, loads its scene over the menu, and counts it when it is finished.
class LevelLoader {
public:
    LevelLoader() = delete;

    static LevelOrderSO& LevelOrder();

    /// The tutorial counts as played, but never as won.
    static int TotalMainLevelsPlayed();
    static void SetTotalMainLevelsPlayed(int count);
    static int TotalMainLevelsWon();
    static int TotalBonusLevelsPlayed();
    static int TotalBonusLevelsWon();

    static bool TimeToPlayBonus();
    static bool TimeToShowRateUs();

    static LevelLoad LoadNewMainLevel();
    static LevelLoad LoadNewBonusLevel();
    /// Loads the current level. Throws when there is none.
    static LevelLoad LoadLevel();
    /// Raised by LoadLevel before it asks for the scene.
    static Event<>& LevelLoading();

    /// Saves the player's record and unloads the level. Throws when only the menu is there.
    static SceneOperation ReturnToMainMenu();
    static void RestartBonusLevel();
    static SceneOperation UnloadLevel(std::string sceneName);

    /// A level that was played before counts nothing, unless the scripted opening has served it again.
    static void MarkPlayedLastUnlockedLevel(const LevelAttributes* level, bool failed);

    static int GenerateIntIDFromStringID(std::string_view levelID) { return ParseLevelNumber(levelID); }
};

}  // namespace quorvex::flow
