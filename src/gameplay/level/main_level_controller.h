#pragma once

#include <memory>

#include "core/runtime/singleton_behaviour.h"
#include "gameplay/level/main_level_events.h"
#include "gameplay/level/main_level_parts.h"

namespace quorvex::gameplay {

/// Conducts one main level. It owns the level's state, hub and bus, and they end with its scene.
class MainLevelController final : public core::SingletonBehaviour<MainLevelController> {
public:
    explicit MainLevelController(MainLevelParts sceneParts)
        : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(sceneParts)) {}

    /// The running level's hub. Throws outside a main level.
    static gameplay::MainLevelEvents& MainLevelEvents() { return Instance()->events; }

    MainLevelBus& Bus() { return bus; }
    MainLevelLocalData& Level() const { return *level; }
    const flow::MainLevelAttributes& Attributes() const { return *attributes; }

private:
    MainLevelParts parts;
    const flow::MainLevelAttributes* attributes = nullptr;
    /// Shared with the game flow, which reads the outcome after the scene has gone.
    std::shared_ptr<MainLevelLocalData> level = std::make_shared<MainLevelLocalData>();
    MainLevelBus bus;
    gameplay::MainLevelEvents events{*level, bus};
};

}  // namespace quorvex::gameplay
