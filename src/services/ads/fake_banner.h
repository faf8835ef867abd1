#pragma once

#include "engine/engine.h"

namespace quorvex::services {

/// Keeps the rectangle that stands where the top banner shows just below the display's cut-out.
class FakeBanner final : public Component {
private:
    void OnCreate() override {
        App().screen.resized.Subscribe(*this, &FakeBanner::ClearTheCutOut);
        ClearTheCutOut();
    }

    void ClearTheCutOut() { GetNode().position.y = App().screen.SafeArea().max.y - App().screen.Stage().max.y; }
};

}  // namespace quorvex::services
