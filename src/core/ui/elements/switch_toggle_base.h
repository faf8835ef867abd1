#pragma once

#include "core/ui/elements/clickable_ui_element_base.h"

namespace quorvex::core {

/// A sliding switch over the toggle on its node.
class SwitchToggleBase : public ClickableUIElementBase {
public:
    struct Setup {
        /// The knob, built in its off position. On is the mirror image of that.
        Handle<Node> handle;
        Handle<Image> backgroundImage;
        const Sprite* onBackground = nullptr;
        const Sprite* offBackground = nullptr;
    };

    explicit SwitchToggleBase(Setup setup) : parts(std::move(setup)) {}

    void OnClick() override {}

protected:
    void OnCreate() override;
    virtual void OnSwitch(bool isOn);

private:
    Setup parts;
    Vec2 handlePosition{0};
};

}  // namespace quorvex::core
