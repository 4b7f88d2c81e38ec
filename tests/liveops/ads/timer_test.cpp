/*
 * Drives a countdown one update per world frame and checks its remaining time across expiry,
 * pausing and stopped game time.
 */
#include "liveops/ads/timer.h"

#include "engine/time/time.h"
#include "support/world_fixture.h"

using Advertising::Timer;

namespace {

class TimerTest : public WorldTest {
protected:
    /// Ticks the timer once in each of `count` frames, as the ads service does.
    void Tick(Timer& timer, int count) {
        for (int i = 0; i < count; ++i) {
            world.RunFrame();
            timer.Update();
        }
    }
};

// Three frames take 3/60 = 0.05 s from 0.04, leaving about -0.01. The fourth update sets zero
// instead of subtracting again.
TEST_F(TimerTest, CountsScaledTimeDipsBelowZeroForOneFrameThenReadsExactlyZero) {
    Timer timer(0.04f);
    Tick(timer, 3);  // three frames of 1/60 s
    EXPECT_LT(timer.RemainingTime(), 0.f);
    EXPECT_TRUE(timer.Expired());
    Tick(timer, 1);
    EXPECT_EQ(timer.RemainingTime(), 0.f);
}

TEST_F(TimerTest, APausedTimerStandsStillAndIsNeverExpired) {
    Timer timer(1);
    timer.Pause();
    Tick(timer, 30);
    EXPECT_EQ(timer.RemainingTime(), 1.f);
    Timer spent(0);
    spent.Pause();
    EXPECT_FALSE(spent.Expired());
    spent.Play();
    EXPECT_TRUE(spent.Expired());
}

TEST_F(TimerTest, StandsStillWhileGameTimeIsStopped) {
    Timer timer(1);
    Time::SetTimeScale(0);
    Tick(timer, 30);
    // The scale is global, so it goes back to 1 for whatever runs next.
    Time::SetTimeScale(1);
    EXPECT_EQ(timer.RemainingTime(), 1.f);
}

}  // namespace
