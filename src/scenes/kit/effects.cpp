/*
 * Builds moving decoration of two kinds: pictures that a Turntable keeps turning, and particle
 * systems that are configured here and then run by themselves. Both confetti effects begin with
 * their own copy of one shared look and add how the pieces are released and move.
 */
#include "scenes/kit/effects.h"

#include "scenes/kit/behaviours/turntable.h"
#include "scenes/kit/pictures.h"

namespace quorvex::scenes::kit {
namespace {

ParticleSystem::Setup Confetti() {
    return {.sprite = "fx/confetti",
            .size = {24, 40},
            .spin = {-240, 240},
            .flutter = {0.6f, 2},
            .fadeOut = 0.2f,
            .colors = {Color::Hex(0xFF9AD5), kGem, kGold, Green.top}};
}

Piece<Image> Turning(Piece<Image> image, float secondsPerTurn) {
    // Must not be zero, as the Turntable divides 360 by it. The 24 seconds of Rays make 15 degrees
    // per second, the 1 of Spinner makes 360.
    image.GetNode().Add<Turntable>(secondsPerTurn);
    return image;
}

}  // namespace

Piece<Image> Glow(Node& parent, Vec2 size, float alpha) {
    return Picture(parent, "glow", "ui/glow_warm").Sized(size).Faded(alpha);
}

Piece<Image> Rays(Node& parent, float size) {
    return Turning(Icon(parent, "rays", "ui/rays", size), 24);
}

Piece<Image> Spinner(Node& parent, std::string name) {
    return Turning(Picture(parent, std::move(name), "ui/spinner"), 1);
}

Piece<ParticleSystem> ConfettiBurst(Node& parent, std::string name) {
    ParticleSystem::Setup burst = Confetti();
    burst.burst = 110;
    burst.lifetime = {1.8f, 2.8f};
    burst.speed = {700, 2600};
    // Forty degrees to either side of straight up, which is 90.
    burst.direction = {50, 130};
    burst.gravity = {0, -1300};
    burst.drag = 2.2f;
    return parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(burst));
}

Piece<ParticleSystem> ConfettiRain(Node& parent, std::string name) {
    ParticleSystem::Setup rain = Confetti();
    // At 55 per second for 3 seconds, about 165 pieces fall. The last of them live up to 4 seconds
    // more, so the rain takes about 7 in all.
    rain.rate = 55;
    rain.duration = 3;
    rain.lifetime = {3, 4};
    rain.speed = {300, 650};
    rain.direction = {255, 285};
    rain.gravity = {0, -60};
    return parent.AddChild(std::move(name))
        .At(anchor::kTop, {0, 30})
        .StretchAcross()
        .Add<ParticleSystem>(std::move(rain));
}

Piece<ParticleSystem> SparkleBurst(Node& parent, std::string name, float radius) {
    // Drag that slows a spark in proportion to its speed lets it fly at most speed / drag. A
    // radius of 160 gives speeds of 400 to 880, and so a reach of 80 to 176. Since the speeds
    // contain kDrag, changing it alters the pace but hardly the reach.
    constexpr float kDrag = 5;
    return parent.AddChild(std::move(name))
        .Add<ParticleSystem>({.sprite = "fx/spark",
                              .burst = 18,
                              .lifetime = {0.45f, 0.8f},
                              .speed = {radius * kDrag * 0.5f, radius * kDrag * 1.1f},
                              .size = {30, 64},
                              .drag = kDrag,
                              .endScale = 0.3f,
                              .colors = {Color{}, kPaleGold, kGold},
                              .capacity = 54});
}

// At most about perSecond * 2.6 stars live at once, some 10 at the default rate. The capacity of
// 32 is enough up to about 12 per second.
Piece<ParticleSystem> Twinkles(Node& parent, float perSecond) {
    return parent.AddChild("twinkles")
        .Stretch()
        .Add<ParticleSystem>({.sprite = "stage/sparkle",
                              .rate = perSecond,
                              .playOnEnable = true,
                              .lifetime = {1.4f, 2.6f},
                              .speed = {0, 8},
                              .size = {20, 52},
                              .fadeIn = 0.45f,
                              .fadeOut = 0.55f,
                              .capacity = 32});
}

}  // namespace quorvex::scenes::kit
