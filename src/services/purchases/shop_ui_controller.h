#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "level_ui/hud/hud_look.h"
#include "platform/store/store.h"

namespace quorvex::services {

/// The shop's list of offers, as a page of the menu or as a popup over a level. The buying itself is done by the
/// IAPButtonHandler of each offer's button.
class ShopUIController final : public Component {
public:
    /// May be empty.
    using BackAction = std::function<void()>;

    struct Setup {
        Handle<ScrollView> scrollRect;
        Handle<Button> backButton;
        Handle<Node> mainPanel;
        std::vector<Handle<Button>> offerButtons;
        Handle<Node> removeAdsButtonFrame;
        /// They pop in one after another within `panelAnimationTime`.
        std::vector<Handle<Node>> frames;
        float panelAnimationTime = 0.5f;
        /// Optional: shown while the shop is open.
        Handle<Canvas> canvas;
    };

    explicit ShopUIController(Setup setup) : parts(std::move(setup)) {}

    void Init(Handle<Canvas> pageCanvas) { parts.canvas = std::move(pageCanvas); }

    /// At once, for a page. The back button runs the action and then closes the shop. The HUD over a page follows
    /// the page, so the settings button is not the shop's to show here.
    void OpenCloseShort(bool open, BackAction backButtonAction, bool showSettingsButton);
    /// With a pop, and together with its own node, for a popup. It shows the gem counter while it is open.
    void OpenClosePanel(bool open, BackAction backButtonAction, bool showSettingsButton);

private:
    using Form = void (ShopUIController::*)(bool, BackAction, bool);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void Show(Form form, BackAction backButtonAction);
    void Hide();
    Task<> PopFramesIn();
    bool IsOnOffer(const Node& frame) const;
    void HideRemoveAdsOffer();

    void OnOfferTapped(Button& button);
    void OnPurchaseConfirmed(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason);
    static void OnRestorePurchaseButtonTapped();

    Setup parts;
    Handle<Button> lastTappedPurchaseButton;
    Subscription backListener;
    TaskHandle frameAnimation;
    bool isOpen = false;
    level_ui::HudLook hudBefore;
};

}  // namespace quorvex::services
