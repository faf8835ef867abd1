#pragma once

#include "core/time/tarvel_timer.h"

namespace quorvex::devtools {

/// A second play-time counter that lasts the whole run. Nothing starts it, so it never counts or writes, and goes on
/// holding the play time with which the run began.
class IdleTimer {
public:
    /// Once the first scene has loaded. A second call changes nothing.
    static void Init() {
        auto& timer = Slot<IdleTimer>().timer;
        if (!timer) timer = App().scenes.Persistent().AddChild("TarvelTimer").Add<core::TarvelTimer>();
    }

    /// Null before Init.
    static Handle<core::TarvelTimer> Instance() { return Slot<IdleTimer>().timer; }

private:
    Handle<core::TarvelTimer> timer;
};

}  // namespace quorvex::devtools
