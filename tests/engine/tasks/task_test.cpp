/*
 * Checks how tasks start, hand on results, fail, get cancelled, and move work to a worker thread
 * and back. A task runs up to its first real wait inside the call that creates it and, unlike a
 * routine, needs no owning component, so it outlives an awaiter that is destroyed. The coroutines
 * log into the shared `steps` list, cleared before each test. Most timing is driven by running
 * frames by hand, while the tests with real workers poll in bounded loops.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/tasks.h"
#include "engine/time/time.h"
#include "platform/window_image.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

std::vector<std::string> steps;

struct Host : Component {};

// With 0 frames the loop is skipped and the task is already done when the call returns.
Task<int> AfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    steps.push_back("produced " + std::to_string(value));
    co_return value;
}

// The exception is kept in the task and not thrown at the caller, so even Failing(0) returns
// normally, as a task that has faulted.
Task<int> Failing(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    throw std::runtime_error("the archive is torn");
}

// The awaits run one after the other, so this takes 1 + 2 = 3 frames and gives 2 + 3 = 5.
Task<int> Sum() {
    const int a = co_await AfterFrames(1, 2);
    const int b = co_await AfterFrames(2, 3);
    co_return a + b;
}

class TaskTest : public WorldTest {
protected:
    void SetUp() override { steps.clear(); }
    Host& host = Object::Create("Host").Add<Host>();
};

TEST_F(TaskTest, RunsItsFirstStepInsideTheCallAndHandsItsResultToTheAwaiterInTheSamePass) {
    int result = 0;
    const auto body = [&]() -> Routine {
        result = co_await AfterFrames(2, 7);
        steps.push_back("awaiter has " + std::to_string(result));
    };
    Task<int> direct = AfterFrames(0, 1);
    EXPECT_TRUE(direct.IsDone());
    EXPECT_EQ(direct.Result(), 1);

    host.StartRoutine(body());
    RunFrames(1);
    EXPECT_EQ(result, 0);
    RunFrames(1);
    // The second frame both ends the task and resumes the routine. "produced 1" is left by
    // `direct`, which ran before the routine started.
    EXPECT_EQ(steps, (std::vector<std::string>{"produced 1", "produced 7", "awaiter has 7"}));
}

TEST_F(TaskTest, TasksAwaitTasksAndKeepRunningAcrossSceneLoads) {
    world.RegisterScene(0, "First", [](Scene&) {});
    world.RegisterScene(1, "Second", [](Scene&) {});
    Task<int> sum = Sum();
    RunFrames(1);
    // The load falls inside the second await: one of the three frames Sum needs has passed, and
    // the three run afterwards leave one to spare.
    world.LoadScene(1);
    RunFrames(3);
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), 5);
}

TEST_F(TaskTest, AFailureThrowsInEachAwaiterAndIsLoggedOnlyWhenNobodyLooked) {
    LogCapture log;
    std::vector<std::string> caught;
    // The task is taken by value, so each coroutine holds its own handle to the one shared
    // failure.
    const auto body = [&](Task<int> failing) -> Task<void> {
        try {
            co_await failing;
        } catch (const std::runtime_error& error) {
            caught.push_back(error.what());
        }
    };
    const Task<int> shared = Failing(1);
    Task<void> first = body(shared);
    Task<void> second = body(shared);
    Failing(1);  // dropped at once: nobody will ever look
    RunFrames(2);
    EXPECT_EQ(caught, (std::vector<std::string>{"the archive is torn", "the archive is torn"}));
    EXPECT_TRUE(first.IsDone() && second.IsDone());
    // The shared failure was caught by both awaiters and is not logged; the single entry comes
    // from the dropped task.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Has("the archive is torn"));

    Task<int> held = Failing(0);
    EXPECT_TRUE(held.IsFaulted());
    EXPECT_THROW(held.Result(), std::runtime_error);
    // Reading Result above counted as looking at the failure, so letting go of the handle adds no
    // second entry.
    held = {};
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TaskTest, AnAwaitingRoutineEndsWithItsOwnerWhileTheTaskGoesOn) {
    bool resumed = false;
    const auto body = [&]() -> Routine {
        co_await AfterFrames(2, 1);
        resumed = true;
    };
    Object& owner = Object::Create("Owner");
    owner.Add<Host>().StartRoutine(body());
    Destroy(owner);
    // The routine has already started its task when the owner goes at the end of the first frame.
    // The task needs two frames, so four would show a wrongly resumed routine.
    RunFrames(4);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(steps, (std::vector<std::string>{"produced 1"}));
}

// The body never reads the token. Passing it as an argument is enough to tie the task to its
// source, as the cancellation tests below show.
Task<int> Patient(CancellationToken, float seconds) {
    steps.push_back("waiting");
    co_await Wait::Seconds(seconds);
    steps.push_back("woke");
    co_return 1;
}

TEST_F(TaskTest, ACancelledTaskEndsAtOnceWhenSuspendedAndItsAwaiterGetsTaskCancelled) {
    CancellationSource source;
    std::string outcome;
    const auto body = [&]() -> Routine {
        try {
            co_await Patient(source.Token(), 10);
            outcome = "finished";
        } catch (const TaskCancelled&) {
            outcome = "cancelled";
        }
    };
    host.StartRoutine(body());
    RunFrames(3);
    source.Cancel();
    RunFrames(1);
    EXPECT_EQ(outcome, "cancelled");
    // The missing "woke" shows that the body ended at its wait and was not merely resumed early.
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting"}));
}

TEST_F(TaskTest, ATaskCancelledFromInsideRunsOnToItsNextWaitEvenAReadyOne) {
    CancellationSource source;
    const auto body = [&](CancellationToken) -> Task<void> {
        steps.push_back("before");
        source.Cancel();
        steps.push_back("runs on");
        // Zero frames would otherwise go on at once, so this proves that a cancelled task stops at
        // an await even when there is nothing to wait for.
        co_await Wait::Frames(0);
        steps.push_back("never");
    };
    Task<void> task = body(source.Token());
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_THROW(task.Result(), TaskCancelled);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "runs on"}));

    // A token cancelled before the start ends the task at its first wait, and it is not logged as a failure.
    LogCapture log;
    Task<int> late = Patient(source.Token(), 1);
    EXPECT_TRUE(late.IsCancelled());
    late = {};
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(TaskTest, DelayCountsRealTimeAndStopsWhenCancelled) {
    Time::SetTimeScale(0);
    // With the time scale at 0 only real time can move this on: 0.45 seconds fall short of 0.5,
    // and the further 0.1 passes it.
    Task<void> delay = Tasks::Delay(0.5f);
    RunSeconds(0.45f);
    EXPECT_FALSE(delay.IsDone());
    RunSeconds(0.1f);
    EXPECT_TRUE(delay.IsDone());

    CancellationSource source;
    Task<void> cancelled = Tasks::Delay(5, source.Token());
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCancelled());
}

TEST_F(TaskTest, RunDoesTheWorkOnAWorkerAndCompletesOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id worker, resumed;
    const auto body = [&]() -> Task<std::string> {
        std::string text = co_await Tasks::Run([&] {
            // Written on the worker without a lock; the main thread reads it only after the task
            // is known to be done.
            worker = std::this_thread::get_id();
            return std::string("read");
        });
        resumed = std::this_thread::get_id();
        co_return text + " and parsed";
    };
    Task<std::string> task = body();
    Task<int> failing = Tasks::Run([]() -> int { throw std::out_of_range("no such card"); });
    // Frames must keep running, since completion is delivered on the main thread. The sleep gives
    // the workers real time, and the cap turns a stuck worker into a failed assertion instead of a
    // hang.
    for (int frame = 0; frame < 600 && !(task.IsDone() && failing.IsDone()); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "read and parsed");
    EXPECT_NE(worker, main);
    EXPECT_EQ(resumed, main);
    // The exception keeps its own type on its way from the worker to the caller.
    EXPECT_THROW(failing.Result(), std::out_of_range);
}

// The image library keeps a thread's last error for that thread; a worker that kept it past its end would leak it,
// which the checked build reports when the workers are joined at exit.
TEST_F(TaskTest, APictureThatFailsToUnpackOnAWorkerFailsItsTaskAndTheWorkerKeepsNothingOfIt) {
    Task<PixelImage> torn = Tasks::Run([] { return PixelImage::Decode("not a picture", "torn.png"); });
    for (int frame = 0; frame < 600 && !torn.IsDone(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(torn.IsDone());
    try {
        // Caught by hand and not with EXPECT_THROW, because the message is checked too: it must
        // name the picture that was passed to Decode.
        torn.Result();
        ADD_FAILURE() << "unpacked a torn picture";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("torn.png"), std::string::npos) << error.what();
    }
}

TEST_F(TaskTest, WhenAllKeepsTheOrderOfItsTasksAndThrowsTheFirstFailureAfterAllEnded) {
    Task<std::vector<int>> all =
        Tasks::WhenAll(std::vector{AfterFrames(3, 1), AfterFrames(1, 2), Tasks::FromResult(3)});
    RunFrames(3);
    ASSERT_TRUE(all.IsDone());
    // The second task ends first and the third is done from the start, yet the results stand in
    // the order of the list.
    EXPECT_EQ(all.Result(), (std::vector{1, 2, 3}));

    LogCapture log;
    Task<std::vector<int>> failed = Tasks::WhenAll(std::vector{AfterFrames(3, 4), Failing(1), Failing(2)});
    RunFrames(2);
    // Both failures have happened by the second frame, but the whole still waits for the task that
    // needs three.
    EXPECT_FALSE(failed.IsDone());
    RunFrames(1);
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // The failure that was not passed on counts as seen as well, so neither is logged.
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(TaskTest, RoutinesRunNestedInsideATask) {
    const auto nested = [&]() -> Routine {
        steps.push_back("nested");
        co_await Wait::Seconds(0.1f);
        steps.push_back("nested done");
    };
    const auto body = [&]() -> Task<int> {
        // A routine awaited from a task needs no component to run on; the task carries it along.
        co_await nested();
        co_return 9;
    };
    Task<int> task = body();
    RunSeconds(0.2f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 9);
    EXPECT_EQ(steps, (std::vector<std::string>{"nested", "nested done"}));
}

}  // namespace
