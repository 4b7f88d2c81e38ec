#pragma once

#include <optional>
#include <string_view>

/// The easing functions of tweens: each maps progress t in [0, 1] to eased progress, and every one gives exactly 0
/// at 0 and exactly 1 at 1, so a tween lands on its end value. Progress outside [0, 1] is clamped first.
/// Back and Elastic overshoot in between; pure functions, safe from any thread.
enum class Ease {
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

/// The shape of the overshooting eases. Back swings `overshoot` past its ends (the customary 1.70158 is about 10 %).
/// Elastic swings `amplitude` times the distance, never less than all of it, with a wave of `period`, measured as a
/// fraction of the tween's length (0 takes the customary 0.3, or 0.45 for in-out).
struct EaseShape {
    float overshoot = 1.70158f;
    float amplitude = 1.f;
    float period = 0.f;
};

namespace Eases {

float Evaluate(Ease ease, float t, const EaseShape& shape = {});

/// The ease's name as authored data spells it ("InOutSine"); `Parse` reads it back.
std::string_view Name(Ease ease);
std::optional<Ease> Parse(std::string_view name);

}  // namespace Eases
