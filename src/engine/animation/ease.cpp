/*
 * Shapes progress from 0 to 1. `Evaluate` settles both ends itself and passes what lies between to
 * a switch that picks the formula; one table converts between enum values and names. Power, sine,
 * exponential, circular and back curves are built from their "in" form by mirroring and joining,
 * while bounce starts from its "out" form and elastic takes its three forms from one decaying
 * wave.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is written once as its "in" shape; "out" mirrors it and "in-out" joins the two halves.
template <class In>
float Out(In in, float t) {
    return 1.f - in(1.f - t);
}

// The first half runs the shape at double speed and half height, the second is its mirror: for a
// square, 0.25 gives 0.125 and 0.75 gives 0.875.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float Power(float t, int n) {
    float result = t;
    for (int i = 1; i < n; ++i) result *= t;
    return result;
}

float InSine(float t) { return 1.f - std::cos(t * Pi * 0.5f); }
// At 0 this gives 2^-10, about 0.001, not 0; `Evaluate` answers the ends before it gets here.
float InExpo(float t) { return std::exp2(10.f * (t - 1.f)); }
float InCirc(float t) { return 1.f - std::sqrt(std::max(0.f, 1.f - t * t)); }

// Four arcs of one parabola, the first reaching 1 at t = 1 / 2.75, because 2.75 squared is 7.5625.
// Each later arc starts and ends at 1 and dips to its added constant: the second to 0.75 at t =
// 1.5 / 2.75.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return k * t * t;
    if (t < 2.f / d) return t -= 1.5f / d, k * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, k * t * t + 0.9375f;
    return t -= 2.625f / d, k * t * t + 0.984375f;
}

float InBounce(float t) { return 1.f - OutBounce(1.f - t); }

// The elastic wave: it never swings less than the full distance, so an amplitude below 1 counts as 1, and the
// phase shift keeps the wave passing through the ends.
struct ElasticWave {
    float amplitude, period, shift;

    ElasticWave(float a, float p) : amplitude(std::max(a, 1.f)), period(p) {
        // Chosen so that `Wave(0)` is -1: a quarter period gives sin(-pi/2), and for an amplitude
        // of 2 the sine is -1/2, times 2. An amplitude of at least 1 also keeps the arcsine
        // defined.
        shift = a <= 1.f ? p / 4.f : p / (2.f * Pi) * std::asin(1.f / amplitude);
    }

    // The tail of the oscillation at x <= 0 time units before the end it settles into.
    float Wave(float x) const { return amplitude * std::exp2(10.f * x) * std::sin((x - shift) * 2.f * Pi / period); }
};

float Elastic(Ease ease, float t, float amplitude, float period) {
    if (ease == Ease::InOutElastic) {
        const ElasticWave wave(amplitude, period > 0.f ? period : 0.45f);
        const float x = 2.f * t - 1.f;
        // Both halves meet at 0.5, as `Wave(0)` is -1.
        return x < 0.f ? -0.5f * wave.Wave(x) : 1.f + 0.5f * wave.Wave(-x);
    }
    const ElasticWave wave(amplitude, period > 0.f ? period : 0.3f);
    return ease == Ease::InElastic ? -wave.Wave(t - 1.f) : 1.f + wave.Wave(-t);
}

float Unclamped(Ease ease, float t, const EaseShape& shape) {
    const float overshoot = shape.overshoot;
    const auto power = [](int n) { return [n](float x) { return Power(x, n); }; };
    // Below 0 while x < s / (s + 1), which is the swing back: with s = 1, x = 0.25 gives -0.03125.
    // At x = 1 it is 1 whatever s is.
    const auto back = [](float s) { return [s](float x) { return x * x * ((s + 1.f) * x - s); }; };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(InSine, t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return Out(power(2), t);
        case Ease::InOutQuad: return InOut(power(2), t);
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return Out(power(3), t);
        case Ease::InOutCubic: return InOut(power(3), t);
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return Out(power(4), t);
        case Ease::InOutQuart: return InOut(power(4), t);
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return Out(power(5), t);
        case Ease::InOutQuint: return InOut(power(5), t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(InExpo, t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(InCirc, t);
        case Ease::InOutCirc: return InOut(InCirc, t);
        case Ease::InBack: return back(overshoot)(t);
        case Ease::OutBack: return Out(back(overshoot), t);
        // The customary in-out back swings as far as the one-sided curves do, hence the wider shape.
        case Ease::InOutBack: return InOut(back(overshoot * 1.525f), t);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(ease, t, shape.amplitude, shape.period);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    // A value outside the cases is eased linearly.
    return t;
}

// In the order of the enum's values, by which `Name` and `Parse` convert; the assertion checks
// only the number of names.
constexpr std::array Names{
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
static_assert(Names.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

namespace Eases {

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    if (!(t > 0.f)) return 0.f;  // also catches NaN
    if (t >= 1.f) return 1.f;
    return Unclamped(ease, t, shape);
}

std::string_view Name(Ease ease) { return Names.at(static_cast<size_t>(ease)); }

// The match is exact, including case.
std::optional<Ease> Parse(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace Eases
