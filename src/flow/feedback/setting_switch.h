#pragma once

#include <string_view>

#include "engine/engine.h"

namespace quorvex::flow {

/// A setting that is on until the player turns it off, saved as 1 or 0.
struct SettingSwitch {
    std::string_view key;

    bool IsOn() const { return App().preferences.GetInt(key, 1) == 1; }

    /// Says whether that was a change. Nothing is written otherwise.
    bool Set(bool on) const {
        if (on == IsOn()) return false;
        App().preferences.SetInt(key, on ? 1 : 0);
        return true;
    }
};

}  // namespace quorvex::flow
