#pragma once

#include "engine/engine.h"

namespace quorvex::services {

/// A picture that turns clockwise while something is going on, and is hidden otherwise.
class RotatingBusyIndicatorController final : public Component {
public:
    struct Setup {
        /// On a node below this component's.
        Handle<Image> loadingIndicatorImage;
        /// Turns per second.
        float indicatorRotationFrequency = 1;
    };

    explicit RotatingBusyIndicatorController(Setup given) : setup(std::move(given)) {}

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);

private:
    void OnEnable() override { SetIsActive(isActive); }
    Task<> Spin() const;

    Setup setup;
    TaskHandle spinning;
    bool isActive = false;
};

}  // namespace quorvex::services
