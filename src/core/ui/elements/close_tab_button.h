#pragma once

#include "core/ui/elements/button_base.h"

namespace quorvex::core {

/// Closes the nearest tab above it, once for each time that it is shown.
class CloseTabButton final : public ButtonBase {
public:
    void OnClick() override;

private:
    void OnEnable() override { SetInteractable(true); }
};

}  // namespace quorvex::core
