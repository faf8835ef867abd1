#pragma once

#include <optional>

#include "core/ui/tarvel_button.h"

namespace quorvex::level_ui {

/// One button of the booster bar, with the count of that booster and the marks of being armed.
class BoosterCard final : public Component {
public:
    struct Setup {
        Handle<core::TarvelButton> button;
        Handle<Label> amountText;
        Handle<Image> amountImage;
        const Sprite* normalAmountSprite = nullptr;
        const Sprite* zeroAmountSprite = nullptr;
        Handle<Node> outlineObject, shineObject;
        /// Its place in the tray, and the one that it takes while the keyboard lies over the tray.
        Vec2 trayPosition{0}, keyboardPosition{0};
        float keyboardScale = 1;
    };

    explicit BoosterCard(Setup setup) : card(std::move(setup)) {}

    core::TarvelButton& Button() const { return *card.button; }
    /// A count that has changed bumps.
    void ShowAmount(int amount);
    void Highlight(bool on) const;
    bool IsHighlighted() const { return card.outlineObject->IsActive(); }
    void MoveBesideKeyboard(bool beside) const;

private:
    Setup card;
    std::optional<int> shownAmount;
};

}  // namespace quorvex::level_ui
