#include "devtools/console/debug_console.h"

#include "core/back_press/back_press_manager.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::devtools {

void DebugConsole::SetVisible(bool visible) {
    if (visible == IsVisible()) return;
    if (!page.node) CreatePage();
    page.node->SetActive(visible);

    // An option may have opened a popup, which lies over the console on the back key's stack.
    if (auto* backKeys = core::BackPressManager::Find(); backKeys && !visible) {
        backKeys->RemoveFromBackPressStack(*page.backKey);
    }
    if (auto* ads = services::MyAdManager::Find()) ads->OnDebugConsoleVisibilityChanged(visible);
}

void DebugConsole::OnUpdate() {
    if (App().input.WasPressed(Key::Console)) SetVisible(!IsVisible());
}

void DebugConsole::CreatePage() {
    page = buildPage(GetNode());
    for (Event<>* closing : {&page.closeButton->onClick, &page.backKey->onBack}) {
        closing->Subscribe(*this, [this] { SetVisible(false); });
    }
}

}  // namespace quorvex::devtools
