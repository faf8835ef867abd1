/*
 * Simulates particles in the node's own space and draws them through its transform, so they follow
 * the node. Play starts a burst and a stream, both through Emit, and OnUpdate moves what is alive
 * before it emits more. Stop ends only the stream, so updates go on until the last particle has
 * died.
 */
#include "engine/ui/particle_system.h"

#include "engine/application.h"
#include "engine/ui/image.h"

namespace quorvex::engine {

ParticleSystem::ParticleSystem(Setup setup) : settings(std::move(setup)), sprite(&FindSprite(settings.sprite)) {}

void ParticleSystem::Play() {
    emitting = settings.rate > 0;
    // Clears the fraction owed from an earlier run too.
    played = owed = 0;
    Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
    // With a capacity of 200 and 190 alive, a call for 50 adds 10; the other 40 are dropped, not
    // put off.
    count = std::min(count, settings.capacity - Count());
    if (count <= 0) return;
    particles.reserve(settings.capacity);
    Random& dice = App().effectDice;
    const auto draw = [&](Range range) { return dice.Range(range.min, range.max); };
    const Rect area = GetNode().LocalRect();
    for (int i = 0; i < count; ++i) {
        const float heading = Radians(draw(settings.direction));
        // Kept in a variable because it also decides the starting angle: a particle without spin
        // starts at 0, the others at a random angle.
        const float spin = draw(settings.spin);
        particles.push_back({
            .position = area.At({draw({0, 1}), draw({0, 1})}),
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * draw(settings.speed),
            .age = 0,
            .lifetime = draw(settings.lifetime),
            .size = draw(settings.size),
            .angle = spin == 0 ? 0 : draw({0, 360}),
            .spin = spin,
            .flutter = draw(settings.flutter),
            .color = dice.Pick(settings.colors),
        });
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    const float seconds = App().clock.DeltaTime();
    // Exponential decay does not depend on the frame rate: at a drag of 1, two steps of half a
    // second keep as much speed as one of a whole second.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Comes before emission, so that the places of the dead are free for new particles in the same
    // frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) EmitOverTime(seconds);
}

void ParticleSystem::EmitOverTime(float seconds) {
    played += seconds;
    owed += settings.rate * seconds;
    // Carries the fraction over: at 30 a second and frames of 0.05 seconds, 1.5 are owed, so one
    // frame emits 1 and the next 2.
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);
    if (settings.duration >= 0 && played >= settings.duration) Stop();
}

float ParticleSystem::Opacity(float lifeShare) const {
    // A fadeIn of 0 never reaches the division, since no share of life is below 0.
    if (lifeShare < settings.fadeIn) return lifeShare / settings.fadeIn;
    return lifeShare > 1 - settings.fadeOut ? (1 - lifeShare) / settings.fadeOut : 1;
}

void ParticleSystem::Draw(DrawList& list, Rect, const Paint& inherited) {
    const Paint base = Colored(inherited);
    // Scales the longer side to 1, so a particle's size is the length of that side.
    const Rect unit = Rect::Around(Vec2{0}, sprite->size / std::max(sprite->size.x, sprite->size.y));
    for (const Particle& particle : particles) {
        const float lifeShare = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1, settings.endScale, lifeShare);
        // The cosine swings the height between full, flat and mirrored; without flutter it stays
        // at 1.
        const Vec2 scale{size, size * std::cos(Radians(360) * particle.flutter * particle.age)};
        list.AddSprite(*sprite, unit,
                       {.transform = base.transform * Transform::From(particle.position, particle.angle, scale),
                        .color = base.color * particle.color * Color{.a = Opacity(lifeShare)},
                        .additive = settings.additive});
    }
}

}  // namespace quorvex::engine
