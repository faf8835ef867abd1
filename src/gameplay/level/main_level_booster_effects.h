#pragma once

#include <functional>

#include "gameplay/level/main_level_events.h"

/// Using a booster arms it: its flag is set, `started` runs if there is one, and its event is raised. Whoever spends
/// the booster clears the flag.
namespace quorvex::gameplay::MainLevelBoosterEffects {

inline void Arm(bool& flag, const std::function<void()>& started, const Event<>& used) {
    flag = true;
    if (started) started();
    used.Raise();
}

inline void LuckySpinBoosterEffect(MainLevelEvents& hub, MainLevelBus& bus, const std::function<void()>& started = {}) {
    Arm(bus.LuckySpinBoosterUsed, started, hub.LuckySpinBoosterUsedEvent);
}

inline void SecondChanceBoosterEffect(MainLevelEvents& hub, MainLevelBus& bus,
                                      const std::function<void()>& started = {}) {
    Arm(bus.SecondChanceBoosterUsed, started, hub.SecondChanceBoosterUsedEvent);
}

inline void HammerBoosterEffect(MainLevelEvents& hub, MainLevelBus& bus, const std::function<void()>& started = {}) {
    Arm(bus.HammerBoosterUsed, started, hub.HammerBoosterUsedEvent);
}

}  // namespace quorvex::gameplay::MainLevelBoosterEffects
