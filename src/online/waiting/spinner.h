#pragma once

#include "core/ui/elements/ui_element_base.h"

namespace quorvex::online {

/// A picture that turns for as long as it is open.
class Spinner final : public core::UIElementBase {
public:
    struct Setup {
        Handle<Node> spinnerImage;
    };

    explicit Spinner(Setup setup) : spinnerImage(std::move(setup.spinnerImage)) {}

    void Open() override;
    void Close() override;

private:
    Handle<Node> spinnerImage;
    Tween rotation;
};

}  // namespace quorvex::online
