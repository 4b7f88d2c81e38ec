/*
 * Converts between fractions and values for the concrete ranges and draws random values from them.
 * Small scalar helpers do the clamping for the float and vector types, which apply them to one
 * component at a time.
 */
#include "core/services/random/range.h"

#include <algorithm>
#include <stdexcept>

#include "core/services/random/random.h"
#include "engine/data/archive.h"

namespace {

float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

float InverseLerp01(float min, float max, float value) {
    // Equal ends would divide by zero. Reversed ends work, since both differences change sign:
    // from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    if (min == max) return 0.f;
    return Clamp01((value - min) / (max - min));
}

float Lerp01(float min, float max, float t) { return min + Clamp01(t) * (max - min); }

}  // namespace

template <class T>
void Range<T>::Fields(Archive& archive) {
    archive("min", min);
    archive("max", max);
}

// The body of Fields is visible in this source file alone, so other files link against these
// instantiations; a Range over a further type needs its own line here.
template class Range<int>;
template class Range<float>;
template class Range<glm::vec2>;
template class Range<glm::vec3>;

int RangeInt::Evaluate(float t) const {
    // With min 0 and max 3, t = 0.99 gives 2.97 and so 2; max itself comes out at t = 1.
    return static_cast<int>(static_cast<float>(min) + Clamp01(t) * (static_cast<float>(max) - static_cast<float>(min)));
}

float RangeInt::InverseEvaluate(int value) const {
    return InverseLerp01(static_cast<float>(min), static_cast<float>(max), static_cast<float>(value));
}

int RangeInt::RandomValue() const { return Random::Range(min, max); }

float RangeFloat::Evaluate(float t) const { return Lerp01(min, max, t); }

float RangeFloat::InverseEvaluate(float value) const { return InverseLerp01(min, max, value); }

float RangeFloat::RandomValue() const { return Random::Range(min, max); }

glm::vec2 RangeVector2::Evaluate(float t) const { return {Lerp01(min.x, max.x, t), Lerp01(min.y, max.y, t)}; }

float RangeVector2::InverseEvaluate(glm::vec2) const {
    // A point between two corners has no single fraction along the range; callers never ask for one.
    throw std::logic_error("A two-float range has no inverse (RangeVector2::InverseEvaluate)");
}

glm::vec2 RangeVector2::RandomValue() const {
    // Drawing into locals one statement at a time fixes the order, so a seeded run gives x and y
    // the same numbers again.
    const float x = Random::Range(min.x, max.x);
    const float y = Random::Range(min.y, max.y);
    return {x, y};
}

glm::vec3 RangeVector3::Evaluate(float t) const {
    return {Lerp01(min.x, max.x, t), Lerp01(min.y, max.y, t), Lerp01(min.z, max.z, t)};
}

float RangeVector3::InverseEvaluate(glm::vec3) const {
    throw std::logic_error("A three-float range has no inverse (RangeVector3::InverseEvaluate)");
}

glm::vec3 RangeVector3::RandomValue() const {
    const float x = Random::Range(min.x, max.x);
    const float y = Random::Range(min.y, max.y);
    const float z = Random::Range(min.z, max.z);
    return {x, y, z};
}
