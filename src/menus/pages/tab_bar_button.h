#pragma once

#include "menus/pages/tab_page.h"

namespace quorvex::menus {

/// One tab of the bar: its icon rises when it is selected and fades while it is locked.
class TabBarButton final : public Component {
public:
    struct Setup {
        TabPage::Type tabPageType = TabPage::Type::Home;
        Handle<Button> button;
        Handle<Image> selectedTabIcon;
        /// Shows only while the tab is selected.
        Handle<Image> selectedTabIconImage;
        Handle<Label> caption;
        Color selectedCaptionColor;
        /// Optional: shows while the tab is locked.
        Handle<Node> lockMark;
    };

    explicit TabBarButton(Setup setup);

    TabPage::Type TabPageType() const { return parts.tabPageType; }
    Button& GetButton() const { return *parts.button; }

    /// Whether the tab can be opened.
    bool Activated() const { return activated; }
    void ActivateDeactivate(bool on);
    void SetSelectedIcon(bool on, float newSize, float duration, Ease ease);

    /// Its claim on the bar's width, against those of the other tabs.
    float flexibleWidth = 1;

private:
    Setup parts;
    Vec2 firstIconLocalPosition;
    Color idleCaptionColor;
    bool activated = true;
};

}  // namespace quorvex::menus
