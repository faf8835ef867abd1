#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// Commands for trying out controls and tweens.
class TestButton final : public Component {
public:
    struct Setup {
        Handle<Node> wheel;
        /// In degrees a second, and degrees.
        float spinSpeed = 0, spinAngle = 0;
        float tweenTimescale = 3;
    };

    explicit TestButton(Setup setup) : settings(std::move(setup)) {}

    /// Logs the name of every active control.
    void GetNames() const;
    void OnClick() const { LogInfo("Onclick invoked"); }
    void Spin() const;
    /// Eases every playing tween to `tweenTimescale`.
    void TimeScale();

private:
    Setup settings;
};

}  // namespace quorvex::devtools
