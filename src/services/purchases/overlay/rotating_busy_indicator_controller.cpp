/*
 * Turns an image with a routine that advances its angle each frame.
 */
#include "services/purchases/overlay/rotating_busy_indicator_controller.h"

#include <cmath>

namespace quorvex::services {

void RotatingBusyIndicatorController::SetIsActive(bool active) {
    isActive = active;
    // Without this, a repeated activation would leave two routines turning the image at double
    // speed.
    spinning.Stop();
    if (!active) {
        setup.loadingIndicatorImage->SetActive(false);
    } else if (GetNode().IsActiveInHierarchy()) {
        // On an inactive node nothing starts; OnEnable calls again with the stored flag.
        spinning = StartRoutine(Spin());
    }
}

Task<> RotatingBusyIndicatorController::Spin() const {
    constexpr float kTurn = 360;
    setup.loadingIndicatorImage->SetActive(true);
    while (true) {
        float& angle = setup.loadingIndicatorImage->GetNode().rotation;
        angle -= setup.indicatorRotationFrequency * kTurn * App().clock.DeltaTime();
        // Wraps the angle into one turn: -90 becomes 270.
        angle -= kTurn * std::floor(angle / kTurn);
        co_await NextFrame();
    }
}

}  // namespace quorvex::services
