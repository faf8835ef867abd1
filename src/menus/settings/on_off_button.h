#pragma once

#include <functional>

#include "engine/engine.h"

namespace quorvex::menus {

/// A button that turns a setting on and off. Subclasses show which it is.
class OnOffButton : public Component {
public:
    /// Shows the state, and reports it and every later one to the action.
    void Init(bool state, std::function<void(bool)> action);
    void ChangeState(bool state);
    const Button* TouchTarget() const { return settingButton.Get(); }

protected:
    explicit OnOffButton(Handle<Button> button) : settingButton(std::move(button)) {}

private:
    virtual void Show(bool on) = 0;
    void OnCreate() override;

    Handle<Button> settingButton;
    std::function<void(bool)> StateChangedEvent;
    bool ON = false;
};

}  // namespace quorvex::menus
