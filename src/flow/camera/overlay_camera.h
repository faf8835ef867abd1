#pragma once

#include <utility>

#include "engine/engine.h"

namespace quorvex::flow {

/// Shows a level's camera over the menu's for as long as it is enabled.
class OverlayCamera final : public Component {
public:
    struct Setup {
        Handle<Camera> overlayCam;
    };

    explicit OverlayCamera(Setup setup) : overlayCam(std::move(setup.overlayCam)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Camera> overlayCam;
};

}  // namespace quorvex::flow
