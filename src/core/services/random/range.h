#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/data/archive.h"

/// An authored min..max range, saved as `min` and `max` wherever a design object or setting holds one. `Evaluate`
/// maps t (clamped to [0, 1]) into the range, `InverseEvaluate` maps a value back to [0, 1], and `RandomValue` makes
/// one draw per component on the global generator. The integer range excludes `max` from its draws; the others
/// include both ends.
template <class T>
class Range {
public:
    T min{};
    T max{};

    Range() = default;
    Range(T min, T max) : min(min), max(max) {}
    virtual ~Range() = default;

    virtual T Evaluate(float t) const = 0;
    virtual float InverseEvaluate(T value) const = 0;
    virtual T RandomValue() const = 0;

    void Fields(Archive& archive);
};

class RangeInt : public Range<int> {
public:
    using Range::Range;
    /// Truncated toward zero, so RangeInt(-10, 0).Evaluate(0.05) is -9.
    int Evaluate(float t) const override;
    /// 0 when min equals max.
    float InverseEvaluate(int value) const override;
    /// One integer draw over min .. max - 1.
    int RandomValue() const override;
};

class RangeFloat : public Range<float> {
public:
    using Range::Range;
    float Evaluate(float t) const override;
    /// 0 when min equals max.
    float InverseEvaluate(float value) const override;
    float RandomValue() const override;
};

class RangeVector2 : public Range<glm::vec2> {
public:
    using Range::Range;
    RangeVector2(float minX, float minY, float maxX, float maxY) : Range({minX, minY}, {maxX, maxY}) {}
    glm::vec2 Evaluate(float t) const override;
    /// A vector has no single place in the range: throws `std::logic_error`.
    float InverseEvaluate(glm::vec2 value) const override;
    /// x, then y.
    glm::vec2 RandomValue() const override;
};

class RangeVector3 : public Range<glm::vec3> {
public:
    using Range::Range;
    RangeVector3(float minX, float minY, float minZ, float maxX, float maxY, float maxZ)
        : Range({minX, minY, minZ}, {maxX, maxY, maxZ}) {}
    glm::vec3 Evaluate(float t) const override;
    /// Throws `std::logic_error`, as for `RangeVector2`.
    float InverseEvaluate(glm::vec3 value) const override;
    /// x, then y, then z.
    glm::vec3 RandomValue() const override;
};

/// A saved box around one value, written as {"t": value}; kept for authored data that wraps a value in an object.
template <class T>
struct Container {
    T t{};

    void Fields(Archive& archive) { archive("t", t); }
};
