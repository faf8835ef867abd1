/*
 * Wraps kit parts into the few shapes the developer scenes share: an open window on its own layer,
 * a toggle that looks like a button, and a lower button.
 */
#include "devtools/widgets/widgets.h"

#include "core/back_press/back_press_manager.h"

namespace quorvex::devtools {

Node& StageWindow(Node& root, std::string name, const std::string& title) {
    // The stand-ins' dialogs answer to the back key.
    root.AddChild("BackPressManager").Add<core::BackPressManager>();
    Node& layer = kit::Layer(root, "", kit::order::kMenu);
    kit::HomeStage(layer);
    Node& window = kit::Window(layer, std::move(name), title, kit::Violet);
    window.SetActive(true);
    return window;
}

kit::Piece<Toggle> Chip(Node& parent, std::string name, const std::string& caption, float width) {
    const auto face = kit::Picture(parent, std::move(name), "ui/button_cream").Sized({width, 116});
    kit::Text(face, "label", caption, kit::OnCream(36).Heavy())
        .Stretch({.left = 20, .bottom = 24, .right = 20, .top = 8});
    auto& toggle = face.GetNode().Add<Toggle>();
    toggle.smallestTouchArea = kit::kTouchArea;
    // Repaints from the toggle's state on every change, so a chip that a ToggleGroup turns off
    // goes back to cream without a tap. The cream sprite it is built with matches a toggle that is
    // off.
    toggle.onValueChanged.Subscribe(
        toggle, [face, &toggle] { face->SetSprite(toggle.IsOn() ? "ui/button_gold" : "ui/button_cream"); });
    return toggle;
}

kit::ButtonPiece SlimButton(Node& row, std::string name, const std::string& caption, const kit::Family& family) {
    // Keeps the width of the kit's small button and replaces only the height.
    return kit::Button(row, std::move(name), caption, family, {kit::kSmallButtonSize.x, kSlimButtonHeight});
}

}  // namespace quorvex::devtools
