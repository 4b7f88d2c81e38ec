/*
 * Checks how coroutines started on a component advance with the world's frames. The bodies append
 * to the shared `steps` list, so one comparison proves both what ran and in which order; the
 * fixture empties the list before each test because it is a global. A routine runs up to its first
 * wait inside StartRoutine, and the tests then drive frames or seconds by hand and look at what
 * has resumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/tweens/tween.h"
#include "engine/tweens/tweens.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

std::vector<std::string> steps;

struct Host : Component {};

// The wait follows the push, so CountFrames(2) logs "frame 0" at once, "frame 1" one frame later
// and "done" one frame after that. With 0 it logs "done" without waiting.
Routine CountFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        steps.push_back("frame " + std::to_string(i));
        co_await Wait::NextFrame();
    }
    steps.push_back("done");
}

Routine Nested() {
    steps.push_back("outer begins");
    co_await CountFrames(1);
    steps.push_back("outer ends");
}

class RoutineTest : public WorldTest {
protected:
    void SetUp() override { steps.clear(); }
    // Initialised after the WorldTest base and before SetUp, so the world must already accept
    // objects once that base is constructed.
    Host& host = Object::Create("Host").Add<Host>();
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartAndTheRestOncePerFrame) {
    const RoutineHandle handle = host.StartRoutine(CountFrames(2));
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 0"}));
    RunFrames(1);
    EXPECT_EQ(steps.back(), "frame 1");
    RunFrames(1);
    EXPECT_EQ(steps.back(), "done");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ANestedRoutineRunsInsideTheAwaitAndTheCallerGoesOnAsSoonAsItEnds) {
    host.StartRoutine(Nested());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begins", "frame 0"}));
    RunFrames(1);
    // One frame covers the last step of the nested routine and the rest of the caller; the
    // handover costs no extra frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begins", "frame 0", "done", "outer ends"}));
}

TEST_F(RoutineTest, ZeroFramesGoOnAtOnce) {
    bool after = false;
    // Lambda coroutines keep their captures in the lambda, so each lambda outlives its routine.
    const auto body = [&]() -> Routine {
        co_await Wait::Frames(0);
        after = true;
    };
    host.StartRoutine(body());
    // No frame has run since the start, so a wait that suspended even once would leave this false.
    EXPECT_TRUE(after);
}

TEST_F(RoutineTest, ScaledSecondsHoldWhileTimeIsStoppedAndRealSecondsDoNot) {
    bool scaled = false, real = false;
    const auto scaledWait = [&]() -> Routine {
        co_await Wait::Seconds(0.5f);
        scaled = true;
    };
    const auto realWait = [&]() -> Routine {
        co_await Wait::RealSeconds(0.5f);
        real = true;
    };
    host.StartRoutine(scaledWait());
    host.StartRoutine(realWait());
    // Both routines are already waiting when time stops. The next second covers the 0.5 real
    // seconds, while the scaled wait still needs its whole 0.5, which the 0.6 seconds at normal
    // scale supply.
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    Time::SetTimeScale(1);
    RunSeconds(0.6f);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWaitAndNeverResumes) {
    RoutineHandle self;
    const auto body = [&]() -> Routine {
        // StartRoutine runs this first step before it returns, so `self` is still empty here.
        // Waiting one frame lets the assignment happen before the handle is used.
        co_await Wait::NextFrame();
        host.StopRoutine(self);
        steps.push_back("after stop");
        co_await Wait::NextFrame();
        steps.push_back("resumed");
    };
    self = host.StartRoutine(body());
    RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"after stop"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheOwnerEndsItsRoutinesForGoodButDisablingDoesNot) {
    int ticks = 0;
    const auto ticking = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await Wait::NextFrame();
        }
    };
    const RoutineHandle handle = host.StartRoutine(ticking());
    host.SetEnabled(false);
    RunFrames(2);
    // One tick inside StartRoutine and two from frames with the component disabled make 3. The
    // count stays at 3 below, because reactivating the object does not revive the routine.
    EXPECT_EQ(ticks, 3);
    host.GetObject().SetActive(false);
    host.GetObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    const auto inner = []() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("inner failed");
    };
    const auto outer = [&]() -> Routine {
        // The failure is logged and this await returns normally, unlike awaiting a failed Task,
        // which throws in the awaiter.
        co_await inner();
        steps.push_back("outer goes on");
    };
    host.StartRoutine(outer());
    RunFrames(2);
    EXPECT_TRUE(log.Has("inner failed"));
    EXPECT_EQ(steps, (std::vector<std::string>{"outer goes on"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesOnceItHasEnded) {
    const RoutineHandle counting = host.StartRoutine(CountFrames(3));
    const auto waiting = [&]() -> Routine {
        co_await Wait::For(counting);
        steps.push_back("waited");
    };
    host.StartRoutine(waiting());
    // CountFrames(3) ends in the third frame. The fourth gives the waiter room, whether it resumes
    // in that same frame or the next.
    RunFrames(4);
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 0", "frame 1", "frame 2", "done", "waited"}));
}

TEST_F(RoutineTest, WaitingForATweenResumesOnceItCompletesOrIsKilledAndAtOnceForOneThatIsOver) {
    float value = 0;
    Tween slow = Tweens::Value(0.f, 1.f, 0.5f, [&](float v) { value = v; });
    Tween killed = Tweens::Value(0.f, 1.f, 5, [](float) {});
    const auto waiting = [&]() -> Routine {
        co_await Wait::For(slow);
        // The value is read at the moment of resuming, so 1 proves the tween applied its final
        // value before the waiter went on.
        steps.push_back(value == 1 ? "tween ended" : "too early");
        co_await Wait::For(killed);
        steps.push_back("killed");
        co_await Wait::For(slow);
        steps.push_back("over already");
    };
    host.StartRoutine(waiting());
    // Twenty frames must fall short of the 0.5 second tween and forty must cover it, so the test
    // relies on a frame step between 0.0125 and 0.025 seconds.
    RunFrames(20);
    EXPECT_TRUE(steps.empty());
    RunFrames(20);
    EXPECT_EQ(steps, std::vector<std::string>{"tween ended"});
    killed.Kill();
    RunFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"tween ended", "killed", "over already"}));
}

TEST_F(RoutineTest, AnEndOfFrameWaitResumesAfterTheDrawPass) {
    int owner = 0;
    world.OnDraw.Add(&owner, [&] { steps.push_back("draw"); });
    const auto body = [&]() -> Routine {
        co_await Wait::EndOfFrame();
        steps.push_back("end of frame");
    };
    host.StartRoutine(body());
    RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"draw", "end of frame"}));
}

TEST_F(RoutineTest, EndOfFrameWaitsComeBackAfterFramesWithoutAny) {
    int owner = 0;
    world.OnDraw.Add(&owner, [&] { steps.push_back("draw " + std::to_string(Time::FrameCount())); });
    const auto twice = [&]() -> Routine {
        for (int i = 0; i < 2; ++i) {
            co_await Wait::EndOfFrame();
            steps.push_back("end of " + std::to_string(Time::FrameCount()));
        }
        co_await Wait::Frames(2);
        co_await Wait::EndOfFrame();
        steps.push_back("end of " + std::to_string(Time::FrameCount()));
    };
    // A frame in which nothing waits for its end, so the first such wait begins only after an idle
    // frame.
    RunFrames(1);
    host.StartRoutine(twice());
    RunFrames(5);
    // The first two waits end with frames 2 and 3. Frames(2), begun at the end of frame 3, passes
    // over frame 4 and resumes during frame 5, early enough for the last wait to catch the end of
    // that same frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"draw 1", "draw 2", "end of 2", "draw 3", "end of 3", "draw 4", "draw 5",
                                               "end of 5", "draw 6"}));
}

}  // namespace
