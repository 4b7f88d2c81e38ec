#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;

/// Shakes a target (its own object when none is set) around the local position it had when this woke: each frame
/// of a shake it sits at that position plus a random point of the unit ball (one draw of the global generator)
/// scaled by an amplitude that moves from `amplitude` to `finalAmplitude` along the curve. When the time is up it
/// rests at the start position and disables itself; it is enabled only while it shakes. A new shake restarts it.
class ScreenShake : public Component {
public:
    Ref<Object> target;
    float defaultDuration = 0.5f;
    float defaultAmplitude = 0.75f;
    float defaultFinalAmplitude = 0.25f;
    Curve defaultAmplitudeCurve = Curve::Linear();

    /// A duration not above 0, or an amplitude below 0, takes its default; a null curve takes the default curve.
    void Shake(float duration, float amplitude, float finalAmplitude, const Curve* amplitudeCurve = nullptr);
    void TestShake() { Shake(defaultDuration, defaultAmplitude, defaultFinalAmplitude, &defaultAmplitudeCurve); }

    float RemainingTime() const { return _remainingTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    Object& Target() const;

    float _duration = 0;
    float _remainingTime = 0;
    float _amplitude = 0;
    float _finalAmplitude = 0;
    Curve _amplitudeCurve;
    glm::vec3 _initialPosition{0.f};
};
