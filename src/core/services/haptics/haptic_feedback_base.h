#pragma once

#include <vector>

#include "core/services/haptics/haptic_feedback.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"

class Archive;

/// Base of the haptic players: components that subscribe to game events when they wake and answer them with single
/// pulses, authored pulse sequences or a pulse repeated at a spacing read from a curve. Waits are in real time, so a
/// stopped game clock does not hold them. Every pulse asks the vibration switch anew: while it is off, pulses are
/// skipped and the routines go on. All routines run on this component and end with it.
class HapticFeedbackBase : public Component {
public:
    struct TimedImpact {
        ImpactFeedback impact = ImpactFeedback::Light;
        /// Real seconds waited before the pulse.
        float delay = 0;

        void Fields(Archive& archive);
    };

    struct ImpactAnim {
        std::vector<TimedImpact> impacts;

        void Fields(Archive& archive);
    };

protected:
    void Impact(ImpactFeedback impactFeedback) { HapticFeedback::Impact(impactFeedback); }
    /// Plays the pulses in order, each after its delay. Several may run at once.
    void Play(const ImpactAnim& anim);
    /// Replaces the running repeated pulse: one pulse at once, then one after each wait of
    /// `delayCurve(startCurvePoint + elapsed / duration)` real seconds, until the waits add up to `duration`. A wait
    /// of 0 or less does not advance the count: pulses then come once a frame until stopped or replaced.
    void PlayAnimating(ImpactFeedback impact, float duration, const Curve& delayCurve, float startCurvePoint);
    void StopPlayAnimating();

private:
    RoutineHandle _playAnimatingCo;
};
