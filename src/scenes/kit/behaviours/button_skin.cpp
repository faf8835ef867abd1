/*
 * Follows the button's state changes and sets its sprite, the content's height and the label
 * outlines to match.
 */
#include "scenes/kit/behaviours/button_skin.h"

namespace quorvex::scenes::kit {
namespace {

/// As a share of the button's height.
constexpr float kSink = 0.06f;

}  // namespace

void ButtonSkin::OnCreate() {
    look.button->stateChanged.Subscribe(*this, &ButtonSkin::Wear);
    Wear(look.button->Interactable() ? SelectionState::Normal : SelectionState::Disabled);
}

void ButtonSkin::Wear(SelectionState state) {
    const bool pressed = state == SelectionState::Pressed, disabled = state == SelectionState::Disabled;
    look.button->SetSprite(*(pressed ? look.pressed : disabled ? look.disabled : look.normal));
    // Set outright rather than added, so repeated calls do not drift: the content of a button 160
    // high sinks by 9.6.
    look.content->position.y = pressed ? -kSink * GetNode().LocalRect().Size().y : 0;
    for (const auto& label : look.content->GetAllInChildren<Label>()) {
        Color& outline = label->style.outlineColor;
        // Replaces only the outline that the other look uses, so labels with a colour of their own
        // keep it.
        if (outline == (disabled ? look.outline : Grey.outline)) outline = disabled ? Grey.outline : look.outline;
    }
}

}  // namespace quorvex::scenes::kit
