#pragma once

#include "core/ui/elements/clickable_ui_element_base.h"

namespace quorvex::core {

/// Gives the button on its node a behaviour of its own: subclasses override OnClick.
class ButtonBase : public ClickableUIElementBase {
public:
    void SetInteractable(bool on) override;
    void OnClick() override;

protected:
    void OnCreate() override;
    virtual void OnInteractableChanged(bool on) {}
    virtual void PlayClickSound() {}
    virtual void Haptic() {}

    /// Of a TarvelButton; a plain button has none.
    Handle<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Handle<Graphic> graphic);
};

}  // namespace quorvex::core
