#pragma once

#include "engine/base/log.h"

namespace quorvex::devtools {

/// An ad service that only logs, for trying out a screen before its ads are wired.
struct DummyAdManager {
    static void ShowRewardedAd() { engine::LogInfo("===> SHOWING REWARDED AD"); }
};

}  // namespace quorvex::devtools
