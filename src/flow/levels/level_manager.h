#pragma once

#include "engine/base/object.h"
#include "flow/levels/level_order_so.h"

namespace quorvex::flow {

/// Holds the catalogue, and the level that the next level scene will play. It needs no scene.
class LevelManager final : public engine::Object {
public:
    LevelManager();

    static LevelManager& Instance();

    LevelOrderSO& LevelOrder() { return levelOrder; }

    /// Null in the menu until the next level is chosen.
    const LevelAttributes* CurrentLevel() const { return currentLevel; }
    /// Null unless the current level is of that kind.
    const MainLevelAttributes* CurrentMainLevel() const;
    const BonusLevelAttributes* CurrentBonusLevel() const;
    /// The level must stay where it is, as those of the catalogue do.
    void SetCurrentLevel(const LevelAttributes* level) { currentLevel = level; }

private:
    void OnLanguageChanged();

    LevelOrderSO levelOrder;
    const LevelAttributes* currentLevel = nullptr;
};

}  // namespace quorvex::flow
