#pragma once

#include "core/ui/tarvel_button.h"
#include "scenes/kit/theme.h"

namespace quorvex::scenes::kit {

/// Dresses a button for its state: the face sinks while it is pressed, and turns grey while it is disabled.
class ButtonSkin final : public Component {
public:
    struct Setup {
        Handle<core::TarvelButton> button;
        /// What lies on the face and sinks with it.
        Handle<Node> content;
        const Sprite* normal = nullptr;
        const Sprite* pressed = nullptr;
        const Sprite* disabled = nullptr;
        /// Labels outlined in this colour take the grey outline while the button is disabled.
        Color outline = Color::Clear();
    };

    explicit ButtonSkin(Setup setup) : look(std::move(setup)) {}

private:
    void OnCreate() override;
    void Wear(SelectionState state);

    Setup look;
};

}  // namespace quorvex::scenes::kit
