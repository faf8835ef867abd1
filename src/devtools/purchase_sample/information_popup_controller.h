/*
 * Fills in and shows one shared message box, whose two ways of closing are both wired to Hide when
 * the instance is created.
 */
#pragma once

#include <string_view>

#include "core/runtime/singleton_behaviour.h"
#include "services/purchases/overlay/ui_base.h"

namespace quorvex::devtools::purchase_sample {

/// The sample's message box. Its button closes it, and so does a tap beside it.
class InformationPopupController final : public core::SingletonBehaviour<InformationPopupController>,
                                         public services::UIBase {
public:
    struct Setup {
        Handle<engine::Canvas> canvas;
        Handle<Button> button, disabler;
        Handle<Label> messageText, buttonText;
    };

    explicit InformationPopupController(const Setup& setup)
        : SingletonBehaviour({.duplicateDestroysNode = true}), UIBase(setup.canvas), ui(setup) {}

    // Sets both texts before the canvas appears, so the box does not open with those of the last
    // message. Nothing is queued: a call while the box is open replaces its message.
    void Show(std::string_view message, std::string_view buttonTitle) const {
        ui.messageText->SetText(message);
        ui.buttonText->SetText(buttonTitle);
        SetIsVisible(true);
    }
    void Hide() const { SetIsVisible(false); }

private:
    void OnInstanceCreate() override {
        ui.button->onClick.Subscribe(*this, &InformationPopupController::Hide);
        ui.disabler->onClick.Subscribe(*this, &InformationPopupController::Hide);
    }

    Setup ui;
};

}  // namespace quorvex::devtools::purchase_sample
