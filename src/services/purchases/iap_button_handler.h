#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/store/store.h"

namespace quorvex::services {

/// Makes the Button on its node buy a product or restore purchases. It stays disabled until the store is ready.
class IAPButtonHandler final : public Component {
public:
    enum class ButtonType { Purchase, Restore };

    struct Setup {
        ButtonType buttonType = ButtonType::Purchase;
        /// An id of the catalogue.
        std::string productId;
        /// Both optional.
        Handle<Label> priceText, shadowText;
    };

    explicit IAPButtonHandler(Setup given) : setup(std::move(given)) {}

    const std::string& ProductId() const { return setup.productId; }
    std::string LocalizedPriceString() const { return setup.priceText ? setup.priceText->Text() : ""; }

    static Event<>& IAPButtonTapped();
    static Event<>& RestorePurchaseButtonTapped();

private:
    void OnCreate() override;
    void OnStoreReady(const platform::Store& store);
    void OnClick() const;
    void SetLocalizedPriceString(std::string_view price) const;

    Setup setup;
    Handle<Button> iapButton;
};

}  // namespace quorvex::services
