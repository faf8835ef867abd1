/*
 * Declares a yes-or-no dialog that keeps every default of Manner, so the back key closes it with
 * No.
 */
#pragma once

#include "menus/popups/pop_up.h"

namespace quorvex::menus {

/// Asks before the game quits.
class QuitGamePopup final : public IPopUp {
public:
    struct Setup {
        Handle<Button> noButton, yesButton;
    };

    explicit QuitGamePopup(Setup setup) : IPopUp(Manner{}), parts(std::move(setup)) {}

private:
    void OnAwake() override;

    Setup parts;
};

}  // namespace quorvex::menus
