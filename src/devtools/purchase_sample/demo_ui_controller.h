#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "platform/store/store.h"

namespace quorvex::devtools::purchase_sample {

/// The sample's screen: passes its choices on, and tells how each purchase ended.
class DemoUIController final : public Component {
public:
    struct Setup {
        Handle<CanvasGroup> iapInitializationCanvasGroup;
        Handle<Toggle> withoutNakamaToggle, withNakamaToggle;
        Handle<Button> iapInitButton;
        /// Each starts its purchase through an IAPButtonHandler of its own.
        std::vector<Handle<Button>> purchaseButtons;
    };

    explicit DemoUIController(Setup setup) : ui(std::move(setup)) {}

    static Event<>& IAPInitButtonTapped();
    static Event<>& ProductProcessingWithoutNakamaToggleSelected();
    static Event<>& ProductProcessingWithNakamaToggleSelected();

private:
    void OnCreate() override;
    void ListenToControls();
    void ListenToPurchases();
    void OnIAPInitButtonTapped() const;
    void OnPurchaseButtonTapped(Button& button);
    void EndPurchase(std::string_view message) const;

    Setup ui;
    Handle<Button> lastTappedPurchaseButton;
};

}  // namespace quorvex::devtools::purchase_sample
