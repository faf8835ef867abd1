/*
 * Declares a popup that hides its steps as it opens and brings them back with a coroutine.
 */
#pragma once

#include <vector>

#include "menus/popups/pop_up.h"

namespace quorvex::menus {

/// Explains the leagues, one step after another.
class LeagueTutorialPopup final : public IPopUp {
public:
    struct Setup {
        // The steps are revealed in list order, so this order is what the player sees.
        std::vector<Handle<Node>> objectsToAnimate;
        Handle<Button> closeButton;
    };

    explicit LeagueTutorialPopup(Setup setup) : IPopUp({.resetsTimeScale = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void PopUpPage() override;
    Task<> RevealSteps();

    Setup parts;
};

}  // namespace quorvex::menus
