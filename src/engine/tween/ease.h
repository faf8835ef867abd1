#pragma once

namespace quorvex::engine {

// clang-format off
/// After Linear, each curve comes as in, out and in-out.
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// The curve at `t`, which is clamped to 0 to 1. Both ends are exact.
float Evaluate(Ease ease, float t);

}  // namespace quorvex::engine
