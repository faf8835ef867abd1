/*
 * Searches the main levels first, so a main level wins where a bonus level has the same ID.
 */
#include "flow/levels/find_level.h"

#include "flow/levels/level_loader.h"

namespace quorvex::flow {

const LevelAttributes* FindLevel(std::string_view id) {
    for (const auto& level : LevelLoader::LevelOrder().MainLevelOrder()) {
        if (level.LevelID() == id) return &level;
    }
    for (const auto& level : LevelLoader::LevelOrder().BonusLevelOrder()) {
        if (level.LevelID() == id) return &level;
    }
    return nullptr;
}

}  // namespace quorvex::flow
