#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// The one contract for opening and closing that panels, tabs, popups, buttons and switches share.
class UIElementBase : public Component {
public:
    virtual void Open() { Show(true); }
    virtual void Close() { Show(false); }
    bool IsActive() const { return active; }

private:
    void Show(bool on) {
        active = on;
        SetActive(on);
    }

    bool active = false;
};

/// What a CloseTabButton closes.
class TabBase : public UIElementBase {};

}  // namespace quorvex::core
