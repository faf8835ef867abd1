/*
 * Gives the whole program one waiting overlay, whose spinner and input blocker are switched
 * separately through static calls. The calls are not counted: one deactivation ends any number of
 * activations.
 */
#pragma once

#include "core/runtime/singleton_behaviour.h"
#include "online/waiting/waiting_overlay.h"

namespace quorvex::online {

/// The waiting overlay that covers the whole screen.
class TarvelWaitingScreen final : public core::SingletonBehaviour<TarvelWaitingScreen> {
public:
    explicit TarvelWaitingScreen(WaitingOverlay parts) : overlay(std::move(parts)) {}

    static void ActivateSpinner() { Instance()->overlay.ActivateSpinner(); }
    static void DeactivateSpinner() { Instance()->overlay.DeactivateSpinner(); }
    static void ActivateInputBlocker() { Instance()->overlay.ActivateInputBlocker(); }
    static void DeactivateInputBlocker() { Instance()->overlay.DeactivateInputBlocker(); }

private:
    // Both begin hidden, whatever state their nodes were built in.
    void OnInstanceCreate() override {
        overlay.DeactivateSpinner();
        overlay.DeactivateInputBlocker();
    }

    WaitingOverlay overlay;
};

}  // namespace quorvex::online
