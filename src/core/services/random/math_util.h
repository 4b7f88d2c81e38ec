#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

#include "core/services/random/random.h"

/// Remapping between number ranges. The unclamped forms guard nothing: an empty source range divides by zero.
namespace MathUtil {

inline float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

inline float InverseLerpUnclamped(float a, float b, float value) { return (value - a) / (b - a); }

/// Clamped to the target range; an empty source range maps everything to `toMin`.
inline float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
    const float t = fromMin == fromMax ? 0.f : std::clamp((value - fromMin) / (fromMax - fromMin), 0.f, 1.f);
    return (toMax - toMin) * t + toMin;
}

}  // namespace MathUtil

/// A two-number value read as a range: x the minimum, y the maximum (sound volume and pitch are authored so).
namespace Vector2Extensions {

/// One float draw over [x, y].
inline float RandomBetween(glm::vec2 range) { return Random::Range(range.x, range.y); }
inline float Lerp(glm::vec2 range, float t) { return range.x + (range.y - range.x) * std::clamp(t, 0.f, 1.f); }
inline float LerpUnclamped(glm::vec2 range, float t) { return range.x + (range.y - range.x) * t; }

}  // namespace Vector2Extensions
