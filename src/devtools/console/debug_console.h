#pragma once

#include <functional>

#include "core/back_press/back_pressable_object.h"
#include "core/runtime/singleton_behaviour.h"

namespace quorvex::devtools {

/// Opens and closes the console's page on its key. The page is not built until it is first asked for.
class DebugConsole final : public core::SingletonBehaviour<DebugConsole> {
public:
    struct Page {
        Handle<Node> node;
        Handle<Button> closeButton;
        Handle<core::BackPressableObject> backKey;
    };
    using PageBuilder = std::function<Page(Node& parent)>;

    explicit DebugConsole(PageBuilder builder) : buildPage(std::move(builder)) {}

    bool IsVisible() const { return page.node && page.node->IsActive(); }
    void SetVisible(bool visible);

private:
    void OnUpdate() override;
    void CreatePage();

    PageBuilder buildPage;
    Page page;
};

}  // namespace quorvex::devtools
