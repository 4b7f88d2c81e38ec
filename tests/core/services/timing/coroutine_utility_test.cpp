/*
 * Steps a test world by hand and checks how far a counter or a list of steps has moved after a
 * coroutine helper was started on one shared host component. Checks made before the first step
 * separate what runs inside the starting call from what needs a frame. Later checks run past the
 * due time, or destroy the host, to show that a callback comes once or not at all. The last two
 * tests await other work from within a routine instead of passing a callback.
 */
#include "core/services/timing/coroutine_utility.h"

#include <gtest/gtest.h>

#include "core/services/timing/tween_waiting.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "support/world_fixture.h"

namespace {

struct Host : Component {};

class CoroutineUtilityTest : public WorldTest {
protected:
    Host& host = Object::Create("Host").Add<Host>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(CoroutineUtilityTest, FrameDelayWaitsItsFrames) {
    struct Case {
        int frames, callsAtOnce, callsAfterOne, callsAfterThree;
    };
    // The columns are calls inside the starting call, after one frame and after three. A delay of
    // 3 gives 0, 0, 1, while 0 and -1 both call at once.
    for (const Case& c : {Case{-1, 1, 1, 1}, Case{0, 1, 1, 1}, Case{1, 0, 1, 1}, Case{3, 0, 0, 1}}) {
        calls = 0;
        CoroutineUtility::FrameDelay(host, c.frames, count);
        EXPECT_EQ(calls, c.callsAtOnce) << c.frames;
        RunFrames(1);
        EXPECT_EQ(calls, c.callsAfterOne) << c.frames;
        // Adds to the frame already run, making three, so the shorter delays also show that they
        // do not call again.
        RunFrames(2);
        EXPECT_EQ(calls, c.callsAfterThree) << c.frames;
    }
    calls = 0;
    CoroutineUtility::FrameDelay(host, count);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineUtilityTest, RepeatCallsEveryFrameWhileTimeIsLeft) {
    // With no time left at the start, even the immediate first call is left out.
    CoroutineUtility::Repeat(host, 0, count);
    EXPECT_EQ(calls, 0);
    // At 60 frames a second, t runs 0, 1/60, ... 6/60 below 0.105 s: seven calls, the first at once.
    CoroutineUtility::Repeat(host, 0.105f, count);
    EXPECT_EQ(calls, 1);
    // Far more frames than the seven calls need, so the count also proves that the repeat stops.
    RunFrames(20);
    EXPECT_EQ(calls, 7);
}

TEST_F(CoroutineUtilityTest, DelayFollowsScaledTimeAndDiesWithItsComponent) {
    // Two seconds pass at scale 0 without using up the half-second delay. The scale must go back
    // to 1 before the delay can run out.
    Time::SetTimeScale(0);
    CoroutineUtility::Delay(host, 0.5f, count);
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1);
    RunSeconds(0.55f);
    EXPECT_EQ(calls, 1);

    CoroutineUtility::Delay(host, 0.5f, count);
    RunSeconds(0.25f);
    // Destroyed at 0.25 s of 0.5 s, so the pending callback is dropped and the count stays at 1.
    Destroy(host);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineUtilityTest, ATimerEndsExactlyAndCanBePausedEndedOrStopped) {
    float at = -1;
    std::shared_ptr<CoroutineUtility::Timer> timer;
    // The callback reads `timer` by reference, which works because it runs after the assignment. A
    // zero-length timer calls back inside `StartTimer`, when `timer` would still be null.
    timer = CoroutineUtility::StartTimer(host, 0.5f, [&] { at = timer->CurrentTime01(); });
    RunSeconds(0.25f);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_NEAR(timer->RemainingTime(), 0.25f, 0.02f);
    RunSeconds(0.3f);
    // Compared exactly: 0.55 s have run by now, yet the callback must see 1 and not the overshoot
    // of the last frame.
    EXPECT_EQ(at, 1.f);
    EXPECT_FALSE(timer->IsRunning());

    auto paused = CoroutineUtility::StartTimer(host, 1, count);
    paused->SetPaused(true);
    RunSeconds(2);
    EXPECT_EQ(paused->CurrentTime(), 0.f);
    // Ending calls the callback even though the paused timer stands at 0; stopping, tested next,
    // drops it.
    paused->End();
    RunFrames(1);
    EXPECT_EQ(calls, 1);

    auto stopped = CoroutineUtility::StartTimer(host, 0.1f, count);
    stopped->Stop();
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stopped->IsRunning());

    CoroutineUtility::StartTimer(host, 0, count);
    EXPECT_EQ(calls, 2);

    auto orphaned = CoroutineUtility::StartTimer(host, 1, count);
    Destroy(host);
    RunSeconds(2);
    EXPECT_FALSE(orphaned->IsRunning());
    EXPECT_EQ(calls, 2);
}

TEST_F(CoroutineUtilityTest, WaitAllStartsEveryRoutineAtOnceAndEndsAfterTheLast) {
    std::vector<std::string> steps;
    // The routine reads its captures through the lambda object, so `frames` has to outlive it.
    // `name` is taken by value and so lives in the routine itself across the wait.
    auto frames = [&](std::string name, int count) -> Routine {
        steps.push_back(name + " starts");
        co_await Wait::Frames(count);
        steps.push_back(name + " ends");
    };
    auto outer = [&]() -> Routine {
        std::vector<Routine> routines;
        routines.push_back(frames("long", 5));
        routines.push_back(frames("short", 2));
        co_await CoroutineUtility::WaitAll(host, std::move(routines));
        steps.push_back("all ended");
        // An empty list must not block: this step is expected within the same two frames as the
        // end of the long routine.
        co_await CoroutineUtility::WaitAll(host, {});
        steps.push_back("none waited for");
    };
    host.StartRoutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"long starts", "short starts"}));
    RunFrames(4);
    EXPECT_EQ(steps.back(), "short ends");
    RunFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"long starts", "short starts", "short ends", "long ends", "all ended",
                                               "none waited for"}));
}

TEST_F(CoroutineUtilityTest, WaitingForATweenEndsWhenItCompletesOrIsKilled) {
    for (bool kill : {false, true}) {
        bool ended = false;
        float value = 0;
        Tween tween = Tweens::Value(0, 1, 1, [&](float v) { value = v; });
        auto wait = [&]() -> Routine {
            co_await TweenWaiting::WaitForCompletionFix(tween);
            ended = true;
        };
        host.StartRoutine(wait());
        RunSeconds(0.5f);
        EXPECT_FALSE(ended);
        if (kill) tween.Kill();
        // A kill has to end the wait within about a frame; otherwise 0.5 s + 0.6 s carries the
        // one-second tween past its end.
        RunSeconds(kill ? 0.02f : 0.6f);
        EXPECT_TRUE(ended) << (kill ? "killed" : "completed");
    }
}

}  // namespace
