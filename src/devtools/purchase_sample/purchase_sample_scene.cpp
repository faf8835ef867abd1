/*
 * Builds the sample's scene in code: the managers first, then the shop window, the message box and
 * the waiting overlay. The builders gather handles to the widgets they make in a Setup and pass it
 * to the controller that works with them. The box and the overlay begin on hidden layers.
 */
#include "devtools/purchase_sample/purchase_sample_scene.h"

#include "devtools/purchase_sample/demo_ui_controller.h"
#include "devtools/purchase_sample/game_manager.h"
#include "devtools/purchase_sample/information_popup_controller.h"
#include "devtools/purchase_sample/nakama_manager.h"
#include "devtools/widgets/toggle_group.h"
#include "devtools/widgets/widgets.h"
#include "services/purchases/iap_button_handler.h"
#include "services/purchases/overlay/busy_indicator_overlay_controller.h"

namespace quorvex::devtools {
namespace {

using namespace purchase_sample;
using services::IAPButtonHandler;

// Fills in the start section's handles in ui; the purchase buttons are left to BuildShop.
void AddStoreStart(Node& window, DemoUIController::Setup& ui) {
    constexpr float kChipWidth = 380;
    Node& section = kit::Column(window, "", kit::kContentWidth, 16);
    auto& group = section.Add<CanvasGroup>();
    // Dims the whole section once the start button has been tapped, as a sign that the choice is
    // made.
    DemoUIController::IAPInitButtonTapped().Subscribe(group, [&group] { tween::Fade(group, 0.45f, 0.2f); });
    ui.iapInitializationCanvasGroup = group;

    kit::Paragraph(section, "Where should purchases be recorded?");
    Node& modes = kit::Row(section, "", kSlimButtonHeight, 16);
    ui.withoutNakamaToggle = Chip(modes, "withoutNakamaToggle", "NOWHERE", kChipWidth);
    ui.withNakamaToggle = Chip(modes, "withNakamaToggle", "SERVER WALLET", kChipWidth);
    modes.Add<ToggleGroup>();
    ui.iapInitButton =
        SlimButton(kit::ButtonRow(section, kSlimButtonHeight), "iapInitButton", "START STORE", kit::Blue);
}

Handle<Button> AddProduct(Node& window, std::string name, std::string productId, std::string_view icon,
                          const std::string& caption) {
    constexpr Vec2 kPriceButton{280, 112};
    Node& row = kit::SettingRow(window, "", icon, caption, kPriceButton.x - kit::kGap);
    const auto button = kit::Button(row, std::move(name), "", kit::Green, kPriceButton).At(anchor::kRight, {-152, 0});
    // The button is made with an empty label, and that label goes to the handler as its price
    // text. The price is thus not written in this scene.
    button.GetNode().Add<IAPButtonHandler>({.productId = std::move(productId), .priceText = kit::LabelOf(button)});
    return *button;
}

void BuildShop(Node& root) {
    Node& window = StageWindow(root, "DemoUIController", "PURCHASES");
    DemoUIController::Setup ui;
    AddStoreStart(window, ui);
    // A braced list evaluates its items from left to right, so the rows are added to the window in
    // the order written here.
    ui.purchaseButtons = {
        AddProduct(window, "gem250PurchaseButton", "sample_gem_250", "icon/gem", "250 gems"),
        AddProduct(window, "superChoicePurchaseButton", "sample_super_choice", "icon/gift", "Super choice"),
        AddProduct(window, "removeAdsButton", "sample_remove_ads", "icon/no_ads", "Remove ads"),
        AddProduct(window, "vipSubscriptionButton", "sample_vip", "icon/crown", "VIP month"),
    };
    // Left out of ui.purchaseButtons, so the screen does not take it for a purchase. Its handler
    // has a type in place of a product id.
    SlimButton(kit::ButtonRow(window, kSlimButtonHeight), "restoreButton", "RESTORE", kit::Violet)
        .GetNode()
        .Add<IAPButtonHandler>({.buttonType = IAPButtonHandler::ButtonType::Restore});
    // Comes last because ui is moved away here: a handle stored in it later would not reach the
    // controller.
    window.Add<DemoUIController>(std::move(ui));
}

void BuildInformationPopup(Node& root) {
    Node& popup = kit::Group(root, "InformationPopupController");
    const auto canvas = kit::Layer(popup, "", kit::order::kPopups).Hidden();
    auto& disabler = kit::Veil(canvas, "disabler").GetNode().Add<Button>();
    Node& window = kit::Window(canvas, "", "STORE");
    const auto message = kit::Paragraph(window, "", "messageText");
    const auto button = kit::Button(kit::ButtonRow(window), "button", "");
    // The window is active inside the hidden canvas, so showing the canvas is enough to show the
    // message.
    window.SetActive(true);
    // The controller sits on the group above the canvas, not on the canvas it shows and hides.
    popup.Add<InformationPopupController>({.canvas = canvas,
                                           .button = button,
                                           .disabler = disabler,
                                           .messageText = message,
                                           .buttonText = kit::LabelOf(button)});
}

void BuildBusyOverlay(Node& root) {
    const auto canvas = kit::Layer(root, "BusyIndicatorOverlayController", kit::order::kWaitingOverlay).Hidden();
    kit::Veil(canvas);
    Node& spinner = kit::Group(canvas, "spinner");
    // Built from the inside out: the icon, then the controller that turns it, then the overlay
    // controller that holds the spinner and the canvas.
    canvas.GetNode().Add<services::BusyIndicatorOverlayController>({
        .canvas = canvas,
        .spinner = spinner.Add<services::RotatingBusyIndicatorController>(
            {.loadingIndicatorImage = kit::Icon(spinner, "loadingIndicatorImage", "ui/spinner", 160)}),
    });
}

}  // namespace

void BuildPurchaseSample(Node& root) {
    root.AddChild("IAPManager")
        .Add<services::IAPManager>(services::IAPCatalogItems::Load("data/purchase_sample_products.json"));
    root.AddChild("NakamaManager").Add<NakamaManager>(NakamaSettings::Load());
    // It subscribes to static events, so it can be added before the screen exists. Its login needs
    // the instances of NakamaManager and of the busy overlay, which is built last, so that waits
    // for OnStart.
    root.AddChild("GameManager").Add<GameManager>();
    BuildShop(root);
    BuildInformationPopup(root);
    BuildBusyOverlay(root);
}

}  // namespace quorvex::devtools
