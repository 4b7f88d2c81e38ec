#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Duration Frame = 16'666'667ns;

/// Runs `frames` frames of a loop that works `work` and then sleeps until the pacer's time, oversleeping by
/// `overshoot`, and returns when the frame after the last is due.
FramePacer::TimePoint RunFrames(FramePacer& pacer, FramePacer::TimePoint& now, int frames, FramePacer::Duration work,
                                FramePacer::Duration overshoot) {
    FramePacer::TimePoint due{};
    for (int frame = 0; frame < frames; ++frame) {
        now += work;
        due = pacer.NextFrame(now);
        now = std::max(now, due) + overshoot;
    }
    return due;
}

TEST(FramePacer, KeepsFramesAFrameApartHoweverLongEachWaitOversleeps) {
    FramePacer pacer;
    pacer.SetFrameTime(Frame);
    FramePacer::TimePoint now = FramePacer::TimePoint{} + 1h;
    const FramePacer::TimePoint first = RunFrames(pacer, now, 1, 5ms, 80us);
    // A second of frames that take 14 ms and wake 80 microseconds late still makes sixty frames a second.
    const FramePacer::TimePoint last = RunFrames(pacer, now, 60, 14ms, 80us);
    EXPECT_EQ(last - first, 60 * Frame);
}

TEST(FramePacer, MakesUpASlowFrameAndStartsAfreshWhenAFrameBehind) {
    FramePacer pacer;
    pacer.SetFrameTime(Frame);
    FramePacer::TimePoint now = FramePacer::TimePoint{} + 1h;
    const FramePacer::TimePoint first = RunFrames(pacer, now, 1, 5ms, 0ns);
    // A frame of 20 ms is made up by the shorter ones after it: the schedule holds.
    RunFrames(pacer, now, 1, 20ms, 0ns);
    EXPECT_EQ(RunFrames(pacer, now, 3, 5ms, 0ns), first + 4 * Frame);
    // A frame of 50 ms puts the loop over a frame behind: the next is due at once and the schedule goes on from
    // there, with no burst of frames to catch up.
    now += 50ms;
    const FramePacer::TimePoint late = now;
    EXPECT_EQ(pacer.NextFrame(now), late);
    EXPECT_EQ(RunFrames(pacer, now, 1, 5ms, 0ns), late + Frame);
}

TEST(FramePacer, PacesNothingUntilGivenAFrameTime) {
    FramePacer pacer;
    EXPECT_FALSE(pacer.Paced());
    pacer.SetFrameTime(Frame);
    EXPECT_TRUE(pacer.Paced());
}

}  // namespace
