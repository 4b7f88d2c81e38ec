#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class IVibrator;

enum class ImpactFeedback : int32_t { Light = 0, Medium = 1, Heavy = 2 };
enum class NotificationFeedback : int32_t { Success = 0, Warning = 1, Error = 2 };

/// Plays one pulse through the device's predefined effects: light a tick, medium a click, heavy a heavy click, and
/// every notification a click. Nothing plays while vibration is switched off in the settings, which is asked on
/// every pulse, so a change takes effect at once. Until the app wires it, there is no vibrator (nothing plays) and
/// vibration counts as on, the settings' default. Main thread only.
namespace HapticFeedback {

/// Wiring, done once at start-up: the device's vibrator and the settings' vibration flag, read on every pulse and
/// written by the settings screen's switch (which marks the settings section dirty).
void SetVibrator(std::shared_ptr<IVibrator> vibrator);
void SetVibrationSwitch(std::function<bool()> vibrationOn);
void SetVibrationStore(std::function<void(bool)> storeVibration);

bool VibrationOn();
/// Stores the flag through the wired store; unwired, it is kept nowhere.
void StoreVibration(bool on);
/// An unknown strength plays nothing.
void Impact(ImpactFeedback impactFeedbackType);
void Notification(NotificationFeedback notificationFeedbackType);

}  // namespace HapticFeedback
