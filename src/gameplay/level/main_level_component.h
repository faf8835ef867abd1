#pragma once

#include "gameplay/level/main_level_events.h"

namespace quorvex::gameplay {

/// The base of a component in the main level's scene, which saves each from keeping what all of them share.
class MainLevelComponent : public Component {
protected:
    /// Subscribe in OnCreate.
    static MainLevelEvents& Events();
    static MainLevelBus& Bus();
    /// These two are filled from MainLevelInitEvent on; the contestants are seated by its first listener.
    static MainLevelLocalData& Level();
    static const flow::MainLevelAttributes& Attributes();
};

}  // namespace quorvex::gameplay
