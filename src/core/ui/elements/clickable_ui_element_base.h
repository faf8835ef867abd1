#pragma once

#include "core/ui/elements/ui_element_base.h"

namespace quorvex::core {

/// Something that answers a click, and can be told not to.
class IClickable {
public:
    virtual ~IClickable() = default;

    virtual bool ClickableEnabled() const = 0;
    virtual void SetClickableEnabled(bool on) = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool on) = 0;
    virtual void OnClick() = 0;
};

/// An element that fronts a control on its own node.
class ClickableUIElementBase : public UIElementBase, public IClickable {
public:
    bool ClickableEnabled() const override { return Host<Control>().Enabled(); }
    void SetClickableEnabled(bool on) override { Host<Control>().SetEnabled(on); }
    bool Interactable() const override { return Host<Control>().Interactable(); }
    void SetInteractable(bool on) override { Host<Control>().SetInteractable(on); }

protected:
    /// Throws when the node has no such control.
    template <std::derived_from<Control> T>
    T& Host() const {
        return *Handle<T>(GetNode().Get<T>());
    }
};

}  // namespace quorvex::core
