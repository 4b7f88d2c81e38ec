/*
 * Evaluates a keyed curve: a time outside the keys is first folded back inside by the wrap mode,
 * then the two keys around it are blended by a cubic. The factories build curves of two keys.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace {

float Hermite(const CurveKey& a, const CurveKey& b, float time) {
    const float span = b.time - a.time;
    // Sorted keys reach this with a positive span; keys out of order may not, and must not be
    // divided by it.
    if (!(span > 0.f)) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2.f * t3 - 3.f * t2 + 1.f;
    const float h10 = t3 - 2.f * t2 + t;
    const float h01 = -2.f * t3 + 3.f * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so the span scales them to match t, which runs from 0
    // to 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// Folds a time outside [start, end] back inside it.
float Wrap(CurveWrap mode, float time, float start, float end) {
    const float length = end - start;
    if (mode == CurveWrap::Clamp || !(length > 0.f)) return std::clamp(time, start, end);
    const float offset = time - start;
    if (mode == CurveWrap::Loop) return start + (offset - length * std::floor(offset / length));
    const float doubled = 2.f * length;
    // With keys from 0 to 1, 1.25 folds to 0.75; -0.25 leaves a remainder of 1.75 and folds to
    // 0.25.
    const float folded = offset - doubled * std::floor(offset / doubled);
    return start + (folded <= length ? folded : doubled - folded);
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    const float start = keys.front().time, end = keys.back().time;
    if (time < start)
        time = Wrap(preWrapMode, time, start, end);
    else if (time > end)
        time = Wrap(postWrapMode, time, start, end);
    if (!(time > start)) return keys.front().value;  // also catches NaN
    // A loop from 0 to 1 gives its last value at 1, which is not wrapped, but its first at 2.
    if (time >= end) return keys.back().value;
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin() || next == keys.end()) return next == keys.end() ? keys.back().value : next->value;
    return Hermite(*(next - 1), *next, time);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return {.keys = {{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {.keys = {{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}}};
}

Curve Curve::Constant(float value) { return {.keys = {{0.f, value, 0.f, 0.f}, {1.f, value, 0.f, 0.f}}}; }
