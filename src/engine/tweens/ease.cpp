/*
 * Maps a tween's linear progress to eased progress. Evaluate settles both ends itself and passes
 * what lies between to Shape, which picks a curve by spec.ease. Most curves are written once in
 * their In form, and Out and InOut derive the others by mirroring it.
 */
#include "engine/tweens/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1 / d; the later
// ones dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    if (period <= 0) period = 0.3f;
    float s;
    // asin needs an argument of at most 1, so smaller amplitudes are raised to 1, for which the
    // shift s is a quarter period. Either shift makes the curve end at 1.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / (2 * Pi) * std::asin(1 / amplitude);
    }
    t -= 1;
    return -(amplitude * std::pow(2.f, 10 * t) * std::sin((t - s) * (2 * Pi) / period));
}

float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

// Builds the Out and InOut forms from an In form.
template <class In>
float Out(In in, float t) {
    return 1 - in(1 - t);
}

// Runs the In form at double speed to one half, then its mirror image: for a square, 0.25 gives
// 0.125 and 0.75 gives 0.875.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Shape(const EaseSpec& spec, float t) {
    const auto power = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
    const auto sine = [](float x) { return 1 - std::cos(x * Pi / 2); };
    const auto expo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); };
    const auto circ = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
    const auto back = [&](float x) { return InBack(x, spec.overshoot); };
    const auto elastic = [&](float x) { return InElastic(x, spec.amplitude, spec.period); };
    // Bounce is written in its Out form, so here the In form is the mirrored one.
    const auto bounce = [](float x) { return 1 - OutBounce(1 - x); };

    switch (spec.ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return Out(sine, t);
        case Ease::InOutSine: return InOut(sine, t);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return InOut(power(2), t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Out(power(3), t);
        case Ease::InOutCubic: return InOut(power(3), t);
        case Ease::InQuart: return power(4)(t);
        case Ease::OutQuart: return Out(power(4), t);
        case Ease::InOutQuart: return InOut(power(4), t);
        case Ease::InQuint: return power(5)(t);
        case Ease::OutQuint: return Out(power(5), t);
        case Ease::InOutQuint: return InOut(power(5), t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return Out(expo, t);
        case Ease::InOutExpo: return InOut(expo, t);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(circ, t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(back, t);
        case Ease::InOutBack: return InOut(back, t);
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return Out(elastic, t);
        case Ease::InOutElastic: return InOut(elastic, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(bounce, t);
    }
    return t;
}

}  // namespace

// Progress outside 0 to 1 is clamped, and the ends are exact whatever the curve's rounding. In
// between, back and elastic curves may leave that range.
float Evaluate(const EaseSpec& spec, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Shape(spec, t);
}
