/*
 * Writes each requested effect to the log by name and number.
 */
#include "core/services/haptics/vibrator.h"

namespace {

std::string_view NameOf(VibrationEffect effect) {
    switch (effect) {
        case VibrationEffect::Click: return "click";
        case VibrationEffect::Tick: return "tick";
        case VibrationEffect::HeavyClick: return "heavyClick";
    }
    // Reached by a number cast to the enum that matches no effect; the request is still logged
    // with that number.
    return "unknown";
}

}  // namespace

void DeviceVibrator::PlayPredefined(VibrationEffect effect) {
    _log.Append("predefinedEffect",
                {{"effect", std::string(NameOf(effect))}, {"id", static_cast<std::int64_t>(effect)}});
}
