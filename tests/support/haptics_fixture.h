#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/services/haptics/haptic_feedback.h"
#include "core/services/haptics/vibrator.h"
#include "engine/time/time.h"
#include "support/world_fixture.h"

/// Stands in for the device's vibrator: every effect played, in order, with the frame it was played on.
struct RecordingVibrator : IVibrator {
    std::vector<VibrationEffect> played;
    std::vector<int64_t> frames;
    void PlayPredefined(VibrationEffect effect) override {
        played.push_back(effect);
        frames.push_back(Time::FrameCount());
    }
    void Clear() {
        played.clear();
        frames.clear();
    }
};

/// A world whose haptics play on a recording vibrator, switched on while `vibrationOn`; both are handed back to
/// the haptics at the end.
class HapticsWorldTest : public WorldTest {
protected:
    void SetUp() override {
        HapticFeedback::SetVibrator(vibrator);
        HapticFeedback::SetVibrationSwitch([this] { return vibrationOn; });
    }
    void TearDown() override {
        HapticFeedback::SetVibrator(nullptr);
        HapticFeedback::SetVibrationSwitch(nullptr);
    }

    std::shared_ptr<RecordingVibrator> vibrator = std::make_shared<RecordingVibrator>();
    bool vibrationOn = true;
};
