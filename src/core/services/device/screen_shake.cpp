/*
 * `Shake` sets up the running values and enables the component; `Update` then spends the remaining
 * time frame by frame and disables it again.
 */
#include "core/services/device/screen_shake.h"

#include "core/services/random/random.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

Object& ScreenShake::Target() const { return target ? *target : GetObject(); }

// Read once, so the target must be set and in its resting place before this wakes.
void ScreenShake::Awake() { _initialPosition = Target().transform.LocalPosition(); }

void ScreenShake::Shake(float duration, float amplitude, float finalAmplitude, const Curve* amplitudeCurve) {
    _duration = duration > 0 ? duration : defaultDuration;
    _amplitude = amplitude >= 0 ? amplitude : defaultAmplitude;
    _finalAmplitude = finalAmplitude >= 0 ? finalAmplitude : defaultFinalAmplitude;
    _amplitudeCurve = amplitudeCurve ? *amplitudeCurve : defaultAmplitudeCurve;
    _remainingTime = _duration;
    SetEnabled(true);
}

void ScreenShake::Update() {
    Transform& transform = Target().transform;
    if (_remainingTime > 0) {
        // Progress runs from 0 towards 1: with 0.125 of 0.5 seconds left it is 0.75. If the curve
        // gives 0.75 there, the default amplitudes blend to 0.25 * 0.75 + 0.75 * 0.25 = 0.375.
        const float c = _amplitudeCurve.Evaluate(1.f - _remainingTime / _duration);
        const float a = (1.f - c) * _amplitude + c * _finalAmplitude;
        // Offsets start from the stored position, not the current one, so they never add up.
        transform.SetLocalPosition(_initialPosition + a * Random::InsideUnitSphere());
        _remainingTime -= Time::DeltaTime();
        return;
    }
    _remainingTime = 0;
    transform.SetLocalPosition(_initialPosition);
    SetEnabled(false);
}
