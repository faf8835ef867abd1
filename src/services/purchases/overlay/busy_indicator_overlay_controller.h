/*
 * Shows or hides a waiting overlay by switching its canvas, and runs the spinner while the
 * component is enabled.
 */
#pragma once

#include "core/runtime/singleton_behaviour.h"
#include "services/purchases/overlay/rotating_busy_indicator_controller.h"
#include "services/purchases/overlay/ui_base.h"

namespace quorvex::services {

/// Covers the screen with a spinner while the player has to wait.
class BusyIndicatorOverlayController final : public core::SingletonBehaviour<BusyIndicatorOverlayController>,
                                             public UIBase {
public:
    struct Setup {
        Handle<engine::Canvas> canvas;
        Handle<RotatingBusyIndicatorController> spinner;
    };

    explicit BusyIndicatorOverlayController(const Setup& setup)
        : SingletonBehaviour({.duplicateDestroysNode = true}), UIBase(setup.canvas), spinner(setup.spinner) {}

    // No calls are counted, so one Hide ends any number of Shows.
    void Show() const { SetIsVisible(true); }
    void Hide() const { SetIsVisible(false); }

private:
    // Tied to enabling rather than to Show, so the spinner also stops when the component is
    // disabled by other means.
    void OnEnable() override { spinner->SetIsActive(true); }
    void OnDisable() override { spinner->SetIsActive(false); }

    Handle<RotatingBusyIndicatorController> spinner;
};

}  // namespace quorvex::services
