#pragma once

// Animation clips: named sets of curves over time, each driving one property of one target, with events.

#include <string>
#include <vector>

#include "engine/animation/curve.h"

class PropertySink;

/// One curve of a clip, driving one float property of one target (see `PropertySink`). Time is in seconds.
struct CurveBinding {
    std::string targetPath;
    std::string property;
    Curve curve;
};

/// A named moment of a clip, `time` seconds from its start.
struct AnimationEvent {
    float time = 0.f;
    std::string name;
};

/// A named, authored animation: curves over `length` seconds, played once or looped, with events. Plain data;
/// `Sample` writes the pose at a time without allocating.
struct AnimationClip {
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;

    /// Writes every curve's value at `seconds` into the clip (not wrapped or clamped here).
    void Sample(float seconds, PropertySink& sink) const;
};
