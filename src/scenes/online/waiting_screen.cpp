/*
 * Builds a spinner with an input blocker for any area, and a screen of its own layer that uses the
 * same pair with a half-faded veil.
 */
#include "scenes/online/waiting_screen.h"

#include "online/waiting/tarvel_waiting_screen.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {

online::WaitingOverlay BuildWaitingOverlay(Node& area, float spinnerSize) {
    Node& blocker = kit::InputBlocker(area).Hidden();
    Node& overlay = kit::Group(area, "");
    Node& spinner = kit::Group(overlay, "spinner");
    spinner.SetActive(false);
    return {
        .spinner = spinner.Add<online::Spinner>({kit::Icon(spinner, "spinnerImage", "ui/spinner", spinnerSize)}),
        .inputBlocker = blocker.Add<online::InputBlocker>(),
        .canvas = overlay.Add<Canvas>(),
    };
}

void BuildWaitingScreen(Node& root) {
    Node& screen = kit::Layer(root, "TarvelWaitingScreen", kit::order::kWaitingOverlay);
    const online::WaitingOverlay overlay = BuildWaitingOverlay(screen);
    // As a child of the spinner, the veil comes and goes with it. It is added after the spinner's
    // image, so index 0 is needed to put it behind.
    kit::Veil(overlay.spinner->GetNode()).Faded(0.5f).GetNode().SetSiblingIndex(0);
    screen.Add<online::TarvelWaitingScreen>(overlay);
}

}  // namespace quorvex::scenes
