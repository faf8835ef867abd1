#pragma once

#include "menus/pages/tab_page.h"

namespace quorvex::services {
class ShopUIController;
}

namespace quorvex::menus {

/// Keeps the shop open for as long as its page is on screen.
class ShopPageTabController final : public Component {
public:
    struct Setup {
        Handle<services::ShopUIController> shopUIController;
        Handle<TabPage> tabPage;
        /// What the shop shows and hides.
        Handle<Canvas> tabCanvas;
    };

    explicit ShopPageTabController(Setup setup) : parts(std::move(setup)) {}

private:
    void OnCreate() override;

    Setup parts;
};

}  // namespace quorvex::menus
