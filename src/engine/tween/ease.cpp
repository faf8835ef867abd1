/*
 * Maps linear progress to eased progress. Only the in form of each curve has a formula; Evaluate
 * derives the other two from it by arithmetic on the enum's order, so a new curve must be added as
 * a full group of three.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace quorvex::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Four parabolas of equal steepness, each meeting the next at height 1.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease curve, float t) {
    switch (curve) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Returning early makes the ends exact; InExpo alone would give 1/1024 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // The out and in-out forms are mirror images of the in form.
    const int form = (static_cast<int>(ease) - 1) % 3;
    // OutQuad is 5, so its form is 1 and its in curve is 4, InQuad. At 0.25 it gives 1 - 0.75 *
    // 0.75 = 0.4375.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(in, t);
    if (form == 1) return 1 - EaseIn(in, 1 - t);
    return t < 0.5f ? EaseIn(in, 2 * t) / 2 : 1 - EaseIn(in, 2 - 2 * t) / 2;
}

}  // namespace quorvex::engine
