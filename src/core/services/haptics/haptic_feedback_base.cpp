/*
 * Runs pulse sequences and repeated pulses as routines. Sequences are independent of each other,
 * while the repeated pulse keeps a handle so that a new one can stop the old.
 */
#include "core/services/haptics/haptic_feedback_base.h"

#include "engine/data/archive.h"

namespace {

// Takes its argument by value: the routine lives on after the call that started it, so a reference
// could dangle across a wait.
Routine PlayPulses(HapticFeedbackBase::ImpactAnim anim) {
    for (const HapticFeedbackBase::TimedImpact& pulse : anim.impacts) {
        co_await Wait::RealSeconds(pulse.delay);
        HapticFeedback::Impact(pulse.impact);
    }
}

Routine PlayRepeated(ImpactFeedback impact, float duration, Curve delayCurve, float startCurvePoint) {
    // With `duration` 1 and a curve fixed at 0.4, pulses come at 0, 0.4 and 0.8, and the count of
    // 1.2 ends the loop. A duration of 0 or less plays nothing and never reaches the division.
    for (float elapsed = 0; elapsed < duration;) {
        HapticFeedback::Impact(impact);
        const float step = delayCurve.Evaluate(startCurvePoint + elapsed / duration);
        co_await Wait::RealSeconds(step);
        elapsed += step;
    }
}

}  // namespace

void HapticFeedbackBase::TimedImpact::Fields(Archive& archive) {
    archive("impact", impact);
    archive("delay", delay);
}

void HapticFeedbackBase::ImpactAnim::Fields(Archive& archive) { archive("impacts", impacts); }

void HapticFeedbackBase::Play(const ImpactAnim& anim) { StartRoutine(PlayPulses(anim)); }

void HapticFeedbackBase::PlayAnimating(ImpactFeedback impact, float duration, const Curve& delayCurve,
                                       float startCurvePoint) {
    StopPlayAnimating();
    _playAnimatingCo = StartRoutine(PlayRepeated(impact, duration, delayCurve, startCurvePoint));
}

void HapticFeedbackBase::StopPlayAnimating() {
    if (_playAnimatingCo) StopRoutine(_playAnimatingCo);
}
