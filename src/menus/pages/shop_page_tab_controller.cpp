/*
 * Ties the shop to its tab page, whose two callbacks open and close it, and hands it an action
 * that leads back to the Home tab.
 */
#include "menus/pages/shop_page_tab_controller.h"

#include "menus/pages/tab_group.h"
#include "services/purchases/shop_ui_controller.h"

namespace quorvex::menus {

void ShopPageTabController::OnCreate() {
    const auto shop = parts.shopUIController;
    const auto goHome = [] { TabGroup::OpenTab(TabPage::Type::Home); };
    parts.tabPage->InitPage([shop, goHome] { shop->OpenCloseShort(true, goHome, false); },
                            [shop] { shop->OpenCloseShort(false, {}, false); });
    shop->Init(parts.tabCanvas);
}

}  // namespace quorvex::menus
