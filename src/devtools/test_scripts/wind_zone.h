#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// Blows the particles below a node sideways for as long as it is active.
class WindZone final : public Component {
public:
    struct Setup {
        Handle<Node> effects;
        float strength = 0;
    };

    explicit WindZone(Setup setup) : wind(std::move(setup)) {}

private:
    void OnEnable() override { Blow(wind.strength); }
    void OnDisable() override { Blow(0); }

    void Blow(float strength) const {
        if (!wind.effects) return;
        for (const auto& effect : wind.effects->GetAllInChildren<ParticleSystem>())
            effect->settings.gravity.x = strength;
    }

    Setup wind;
};

}  // namespace quorvex::devtools
