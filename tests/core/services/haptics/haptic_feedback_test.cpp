/*
 * Follows haptic requests to the vibrator and checks which effects arrive, in what order and in
 * which frame. Single impacts and notifications go through the static HapticFeedback, while timed
 * sequences and repeated pulses run on a component as frames pass. A recording vibrator from the
 * fixture takes the effects, except in the last test, which writes to a log file in a temporary
 * folder.
 */
#include "core/services/haptics/haptic_feedback.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/services/haptics/haptic_feedback_base.h"
#include "engine/time/time.h"
#include "support/haptics_fixture.h"
#include "support/paths.h"

namespace {

// The using-declarations make these base methods callable from the tests, whatever access the base
// gives them.
struct Player : HapticFeedbackBase {
    using HapticFeedbackBase::Impact;
    using HapticFeedbackBase::Play;
    using HapticFeedbackBase::PlayAnimating;
    using HapticFeedbackBase::StopPlayAnimating;
};

class HapticsTest : public HapticsWorldTest {
protected:
    Player& player = Object::Create("Haptics").Add<Player>();
};

TEST_F(HapticsTest, StrengthsMapToThePredefinedEffects) {
    HapticFeedback::Impact(ImpactFeedback::Light);
    HapticFeedback::Impact(ImpactFeedback::Medium);
    HapticFeedback::Impact(ImpactFeedback::Heavy);
    HapticFeedback::Impact(static_cast<ImpactFeedback>(7));
    HapticFeedback::Notification(NotificationFeedback::Success);
    HapticFeedback::Notification(NotificationFeedback::Error);
    // Six requests leave five effects. The three strengths account for the first three, so one of
    // the last three requests plays nothing.
    EXPECT_EQ(vibrator->played,
              (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Click, VibrationEffect::HeavyClick,
                                            VibrationEffect::Click, VibrationEffect::Click}));
}

TEST_F(HapticsTest, NothingPlaysWhileVibrationIsOff) {
    vibrationOn = false;
    HapticFeedback::Impact(ImpactFeedback::Heavy);
    HapticFeedback::Notification(NotificationFeedback::Warning);
    player.Play({{{ImpactFeedback::Light, 0}, {ImpactFeedback::Light, 0.1f}}});
    player.PlayAnimating(ImpactFeedback::Medium, 0.5f, Curve::Constant(0.1f), 0);
    // Gives the delayed parts of the sequence and the pulse time to fall due, so a check made only
    // at the start of playback would not hide them.
    RunSeconds(1);
    EXPECT_TRUE(vibrator->played.empty());
}

TEST_F(HapticsTest, ASequenceKeepsRealTimeWhileTheGameIsStopped) {
    Time::SetTimeScale(0);
    // Each delay counts from the previous step, so the effects are due at 0, 0.1 and 0.2 s. At 60
    // frames a second 0.1 s is 6 frames, hence frames 1, 7 and 13.
    player.Play({{{ImpactFeedback::Light, 0}, {ImpactFeedback::Medium, 0.1f}, {ImpactFeedback::Heavy, 0.1f}}});
    // Even a step with no delay waits for the next frame, unlike PlayAnimating, whose first pulse
    // plays inside the call.
    EXPECT_TRUE(vibrator->played.empty());
    RunSeconds(0.5f);
    Time::SetTimeScale(1);
    ASSERT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::Click,
                                                              VibrationEffect::HeavyClick}));
    EXPECT_EQ(vibrator->frames[0], 1);
    EXPECT_NEAR(static_cast<double>(vibrator->frames[1]), 7, 1);
    EXPECT_NEAR(static_cast<double>(vibrator->frames[2]), 13, 1);
}

TEST_F(HapticsTest, ARepeatedPulseFollowsItsCurveAndIsReplacedByTheNext) {
    // Spacing 0.25 s over 1 s: pulses at 0, 0.25, 0.5 and 0.75 s.
    player.PlayAnimating(ImpactFeedback::Light, 1, Curve::Constant(0.25f), 0);
    EXPECT_EQ(vibrator->played.size(), 1u);
    // Runs past the end to show that no fifth pulse comes at 1 s: the duration itself is excluded.
    RunSeconds(1.5f);
    EXPECT_EQ(vibrator->played.size(), 4u);

    vibrator->Clear();
    player.PlayAnimating(ImpactFeedback::Light, 10, Curve::Constant(0.1f), 0);
    // Takes over at once. The light pulse had played its first tick, and the heavy one then plays
    // at 0 and 0.5 s, which makes three effects.
    player.PlayAnimating(ImpactFeedback::Heavy, 1, Curve::Constant(0.5f), 0);
    RunSeconds(2);
    EXPECT_EQ(vibrator->played, (std::vector<VibrationEffect>{VibrationEffect::Tick, VibrationEffect::HeavyClick,
                                                              VibrationEffect::HeavyClick}));
    player.PlayAnimating(ImpactFeedback::Light, 10, Curve::Constant(0.1f), 0);
    player.StopPlayAnimating();
    RunSeconds(1);
    // The three from before plus the pulse that played before the stop.
    EXPECT_EQ(vibrator->played.size(), 4u);
}

TEST(DeviceVibratorTest, AppendsEachRequestToTheServiceLog) {
    TempFolder folder;
    DeviceVibrator device(folder.Path());
    device.PlayPredefined(VibrationEffect::Tick);
    device.PlayPredefined(VibrationEffect::HeavyClick);

    // Read while the device object still exists, so each line has to be in the file by the time
    // its request returns.
    std::ifstream file(folder.Path() / "device" / "vibration.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"request":"predefinedEffect","effect":"tick","id":2})",
                                               R"({"request":"predefinedEffect","effect":"heavyClick","id":5})"}));
}

}  // namespace
