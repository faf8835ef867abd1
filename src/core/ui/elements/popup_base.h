#pragma once

#include <optional>

#include "core/ui/elements/fading_tab_base.h"

namespace quorvex::core {

/// A fading tab whose window also slides into place as it opens.
class PopupBase : public FadingTabBase {
public:
    struct Setup {
        Handle<Node> popup;
        bool isUpward = false;
    };

    static constexpr float kAnimationOffsetY = 150;

    explicit PopupBase(Setup setup) : popup(std::move(setup.popup)), isUpward(setup.isUpward) {}

    void Open() override;

private:
    Handle<Node> popup;
    bool isUpward;
    std::optional<Vec2> initialAnchoredPosition;
};

}  // namespace quorvex::core
