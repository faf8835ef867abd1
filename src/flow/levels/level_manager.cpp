/*
 * Holds the current level as a base pointer and tells its kind by a checked cast, which gives null
 * for no level or the other kind.
 */
#include "flow/levels/level_manager.h"

#include "core/localization/localization_manager.h"
#include "engine/engine.h"
#include "flow/levels/level_loader.h"

namespace quorvex::flow {

LevelManager::LevelManager() {
    core::LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, &LevelManager::OnLanguageChanged);
}

LevelManager& LevelManager::Instance() {
    return Slot<LevelManager>();
}

const MainLevelAttributes* LevelManager::CurrentMainLevel() const {
    return dynamic_cast<const MainLevelAttributes*>(currentLevel);
}

const BonusLevelAttributes* LevelManager::CurrentBonusLevel() const {
    return dynamic_cast<const BonusLevelAttributes*>(currentLevel);
}

void LevelManager::OnLanguageChanged() {
    // Levels belong to one language's catalogue, so the next main level replaces whatever was
    // current.
    currentLevel = &levelOrder.GetNextMainLevelAttribute(LevelLoader::TotalMainLevelsPlayed());
}

}  // namespace quorvex::flow
