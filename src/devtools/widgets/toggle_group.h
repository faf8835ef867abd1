#pragma once

#include <vector>

#include "engine/engine.h"

namespace quorvex::devtools {

/// Keeps exactly one of the toggles below its node on, starting with the first.
class ToggleGroup final : public Component {
public:
    std::vector<Handle<Toggle>> Toggles() const { return GetNode().GetAllInChildren<Toggle>(); }

    /// Raised for a tap on any of them, once the others are off.
    Event<> onChosen;

private:
    void OnCreate() override;
    void Choose(const Toggle& chosen);

    bool choosing = false;
};

}  // namespace quorvex::devtools
