#pragma once

// Keyed curves: the animation curves designers author, evaluated by animators, particles and tweens.

#include <vector>

/// One key of a curve: the value at a time, and the slopes (value per unit of time) arriving and leaving.
struct CurveKey {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

/// What a curve does before its first key or after its last: hold the end value, repeat, or run back and forth.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A keyed curve, as designers author them: cubic Hermite segments between keys sorted by time. Evaluating never
/// allocates and is safe from any thread. An empty curve is 0 everywhere; a single key is its value everywhere.
/// Keys out of time order are a fault of the data; evaluation then still returns a value of some key's segment.
struct Curve {
    std::vector<CurveKey> keys;
    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

    float Evaluate(float time) const;

    /// A straight line from (t0, v0) to (t1, v1), held beyond.
    static Curve Linear(float t0 = 0.f, float v0 = 0.f, float t1 = 1.f, float v1 = 1.f);
    /// A smooth S from (t0, v0) to (t1, v1) with flat ends, held beyond.
    static Curve EaseInOut(float t0 = 0.f, float v0 = 0.f, float t1 = 1.f, float v1 = 1.f);
    static Curve Constant(float value);
};
