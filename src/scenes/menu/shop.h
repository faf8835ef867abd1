#pragma once

#include "scenes/kit/buttons.h"
#include "scenes/menu/tab_bar.h"
#include "services/purchases/shop_ui_controller.h"

namespace quorvex::menus {
class TabPage;
}

namespace quorvex::scenes {

/// A page lies under the HUD and the tab bar. A popup covers both, so it brings a gem counter of its own.
enum class ShopHost { Page, Popup };

struct ShopParts {
    kit::Piece<services::ShopUIController> controller;
    kit::ButtonPiece backButton;
    Node& list;
};

/// The shop, closed, over the whole of its parent.
ShopParts BuildShop(Node& parent, ShopHost host);
/// The shop as a page of the menu.
PageEnds BuildShopPage(menus::TabPage& page);

}  // namespace quorvex::scenes
