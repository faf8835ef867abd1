#pragma once

#include "online/waiting/tarvel_waiting_screen.h"

namespace quorvex::online {

/// Keeps the waiting screen's spinner up until the work ends, whether it ends well or throws.
inline Task<> WithSpinner(Task<> work) {
    TarvelWaitingScreen::ActivateSpinner();
    try {
        co_await work;
    } catch (...) {
        TarvelWaitingScreen::DeactivateSpinner();
        throw;
    }
    TarvelWaitingScreen::DeactivateSpinner();
}

}  // namespace quorvex::online
