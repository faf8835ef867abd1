#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// Whether a banner ad covers the top of the screen. The ads facade sets it, and layouts follow it.
class TopBanner {
public:
    static bool IsOn() { return Slot<State>().on; }
    static void SetOn(bool on) {
        Slot<State>().on = on;
        Changed().Raise(on);
    }
    /// Raised whenever the flag is set, even to the value that it had.
    static Event<bool>& Changed() { return Slot<State>().changed; }

private:
    struct State {
        bool on = false;
        Event<bool> changed;
    };
};

}  // namespace quorvex::core
