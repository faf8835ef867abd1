#pragma once

#include "menus/popups/pop_up.h"

namespace quorvex::services {
class ShopUIController;
}

namespace quorvex::menus {

/// The shop over a level. The shop scales itself in and out.
class InGameShopPopup final : public IPopUp {
public:
    struct Setup {
        Handle<services::ShopUIController> shopUIController;
    };

    explicit InGameShopPopup(Setup setup) : IPopUp({.belongsToLevel = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void PopUpPage() override;
    void ClosePanel() override;

    Setup parts;
};

}  // namespace quorvex::menus
