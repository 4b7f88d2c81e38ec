#pragma once

#include <filesystem>
#include <memory>

#include "platform/device_log/device_log.h"

/// The phone's predefined vibration effects, by the numbers the platform gives them.
enum class VibrationEffect : int { Click = 0, Tick = 2, HeavyClick = 5 };

/// The device's vibration layer: plays one predefined effect without cancelling a vibration in progress. A device
/// with no vibrator, or too old for predefined effects, plays nothing.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void PlayPredefined(VibrationEffect effect) = 0;
};

/// Stands in for the phone's vibrator: appends each request to "<data dir>/device/vibration.jsonl" as
/// {"request":"predefinedEffect","effect":"tick","id":2}, so tests and the pilot can see what was felt.
class DeviceVibrator final : public IVibrator {
public:
    explicit DeviceVibrator(const std::filesystem::path& dataFolder) : _log(dataFolder, "vibration") {}

    void PlayPredefined(VibrationEffect effect) override;

private:
    DeviceLog _log;
};
