#pragma once

#include "online/waiting/input_blocker.h"
#include "online/waiting/spinner.h"

namespace quorvex::online {

/// A spinner and an input blocker, for as long as the backend takes. The canvas is the spinner's alone.
struct WaitingOverlay {
    void ActivateSpinner() const {
        canvas->visible = true;
        spinner->Open();
    }
    void DeactivateSpinner() const {
        spinner->Close();
        canvas->visible = false;
    }
    void ActivateInputBlocker() const { inputBlocker->Open(); }
    void DeactivateInputBlocker() const { inputBlocker->Close(); }

    Handle<Spinner> spinner;
    Handle<InputBlocker> inputBlocker;
    Handle<Canvas> canvas;
};

/// The one over the League page, or over the league bar.
using LeagueLoadingScreen = WaitingOverlay;

}  // namespace quorvex::online
