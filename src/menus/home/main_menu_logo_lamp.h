#pragma once

#include "engine/engine.h"

namespace quorvex::menus {

/// A flare that wanders among the title's lamps.
class MainMenuLogoLamp final : public Component {
public:
    explicit MainMenuLogoLamp(Handle<ParticleSystem> flare) : mainParticle(std::move(flare)) {}

    /// Lights up at that point of the logo. Answers for how many seconds.
    float FlareAt(Vec2 point) {
        GetNode().position = point;
        mainParticle->Play();
        return mainParticle->settings.lifetime.max;
    }

private:
    Handle<ParticleSystem> mainParticle;
};

}  // namespace quorvex::menus
