/*
 * Maps each kind of feedback to a predefined effect and sends it to the wired vibrator. The
 * vibrator, switch and store sit in function-local statics that stay empty until their setters
 * run. Each pulse goes through `Play`, which asks the switch first and then needs a vibrator.
 */
#include "core/services/haptics/haptic_feedback.h"

#include "core/services/haptics/vibrator.h"

namespace {

// Returned by reference, so the same function serves to read the vibrator and to replace it.
std::shared_ptr<IVibrator>& Vibrator() {
    static std::shared_ptr<IVibrator> vibrator;
    return vibrator;
}

std::function<bool()>& Switch() {
    static std::function<bool()> vibrationOn;
    return vibrationOn;
}

std::function<void(bool)>& Store() {
    static std::function<void(bool)> store;
    return store;
}

void Play(VibrationEffect effect) {
    if (HapticFeedback::VibrationOn() && Vibrator()) Vibrator()->PlayPredefined(effect);
}

}  // namespace

void HapticFeedback::SetVibrator(std::shared_ptr<IVibrator> vibrator) { Vibrator() = std::move(vibrator); }

void HapticFeedback::SetVibrationSwitch(std::function<bool()> vibrationOn) { Switch() = std::move(vibrationOn); }

void HapticFeedback::SetVibrationStore(std::function<void(bool)> storeVibration) {
    Store() = std::move(storeVibration);
}

void HapticFeedback::StoreVibration(bool on) {
    // Calling an empty `std::function` throws, hence the test; `VibrationOn` tests its switch for
    // the same reason.
    if (Store()) Store()(on);
}

bool HapticFeedback::VibrationOn() { return !Switch() || Switch()(); }

void HapticFeedback::Impact(ImpactFeedback impactFeedbackType) {
    switch (impactFeedbackType) {
        case ImpactFeedback::Light: return Play(VibrationEffect::Tick);
        case ImpactFeedback::Medium: return Play(VibrationEffect::Click);
        case ImpactFeedback::Heavy: return Play(VibrationEffect::HeavyClick);
    }
}

void HapticFeedback::Notification(NotificationFeedback) { Play(VibrationEffect::Click); }
