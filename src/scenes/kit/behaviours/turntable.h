#pragma once

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// Turns its node clockwise in real time, for as long as it shows.
class Turntable final : public Component {
public:
    explicit Turntable(float secondsPerTurn) : degreesPerSecond(360 / secondsPerTurn) {}

private:
    void OnUpdate() override {
        GetNode().rotation = std::fmod(GetNode().rotation - degreesPerSecond * App().clock.UnscaledDeltaTime(), 360.f);
    }

    float degreesPerSecond;
};

}  // namespace quorvex::scenes::kit
