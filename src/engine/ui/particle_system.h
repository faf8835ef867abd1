#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_component.h"

namespace quorvex::engine {

/// Emits sprites from its node's rectangle and draws them in the node's space and drawing order.
class ParticleSystem final : public Graphic {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0, max = 0;
    };

    struct Setup {
        std::string sprite;
        /// Particles at each Play, and then a second for `duration`; a negative duration never ends.
        int burst = 0;
        float rate = 0, duration = -1;
        bool playOnEnable = false;

        Range lifetime{1, 1}, speed{100, 200}, size{24, 24};
        /// In degrees: 0 is right and 90 is up.
        Range direction{0, 360}, spin{0, 0};
        /// Turns end over end this many times a second, as confetti does.
        Range flutter{0, 0};
        Vec2 gravity{0};
        /// The share of its speed that a particle loses in a second, as a rate.
        float drag = 0;
        /// The size at the end of its life, as a share of the first.
        float endScale = 1;
        /// The shares of its life that it spends appearing and vanishing.
        float fadeIn = 0, fadeOut = 0.3f;
        std::vector<Color> colors{Color{}};
        bool additive = false;
        int capacity = 200;
    };

    explicit ParticleSystem(Setup setup);

    void Play();
    void Emit(int count);
    /// Stops emitting; those in the air finish.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int Count() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list, Rect rect, const Paint& paint) override;

    Setup settings;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin, flutter;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void EmitOverTime(float seconds);
    float Opacity(float lifeShare) const;

    const Sprite* sprite;
    std::vector<Particle> particles;
    float played = 0, owed = 0;
    bool emitting = false;
};

}  // namespace quorvex::engine
