#pragma once

#include "engine/engine.h"

namespace quorvex::services {

/// The do-not-sell switch. Its knob is built in the off position, which is mirrored for on.
class CustomGdprSwitchToggle final : public Component {
public:
    struct Setup {
        Handle<Toggle> toggle;
        Handle<Node> handle;
        Handle<Image> backgroundImage;
        std::string onBackground, offBackground;
    };

    explicit CustomGdprSwitchToggle(Setup setup) : ui(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnSwitch(bool on) const;

    Setup ui;
    Vec2 offPosition{0};
};

}  // namespace quorvex::services
