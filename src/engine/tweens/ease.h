#pragma once

#include <cstdint>

/// The shapes a tween's progress can follow: t in [0, 1] to a value that is 0 at 0 and exactly 1 at 1 (Back and
/// Elastic overshoot in between).
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// An ease with its parameters: `overshoot` for Back (1.70158 by default), `amplitude` and `period` for Elastic
/// (0 picks the default period of 0.3 of the duration).
struct EaseSpec {
    Ease ease = Ease::OutQuad;
    float overshoot = 1.70158f;
    float amplitude = 1.f;
    float period = 0.f;
};

float Evaluate(const EaseSpec& spec, float t);
inline float Evaluate(Ease ease, float t) { return Evaluate(EaseSpec{ease}, t); }
