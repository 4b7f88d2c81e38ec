/*
 * Feeds a queue with callbacks, routines and event items, and reads the order in which they ran
 * from a shared list of steps. An idle queue starts an item inside the enqueueing call, while a
 * busy one holds it until those before it have ended. The tests then disturb that order with
 * exceptions, deactivation, early notices and a second manager, and check that the waiting items
 * still get their turn.
 */
#include "core/services/timing/interruption_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

class InterruptionManagerTest : public WorldTest {
protected:
    InterruptionManager& queue = Object::Create("Interruptions").Add<InterruptionManager>();
    std::vector<std::string> steps;

    // Returns a factory, not a routine, so "starts" is noted when the queue calls it and not when
    // the item is queued.
    InterruptionManager::Factory Lasting(std::string name, float seconds) {
        return [this, name, seconds]() -> Routine { return Last(name, seconds); };
    }

    // The name is taken by value because it is used again after the wait, when a caller's
    // temporary would be gone.
    Routine Last(std::string name, float seconds) {
        steps.push_back(name + " starts");
        co_await Wait::Seconds(seconds);
        steps.push_back(name + " ends");
    }

    Routine QueueAfterAFrame(std::string name) {
        co_await Wait::NextFrame();
        // By now "second" is already waiting, so this item goes behind it. "first ends" is noted
        // after this call and still comes first, which shows that a busy queue does not run a
        // callback in place.
        queue.EnqueueCallback(Step(name));
        steps.push_back("first ends");
    }

    std::function<void()> Step(std::string name) {
        return [this, name] { steps.push_back(name); };
    }
};

TEST_F(InterruptionManagerTest, ItemsRunOneAfterAnotherInTheOrderQueued) {
    queue.EnqueueCoroutine(Lasting("upgrade", 2));
    EXPECT_EQ(steps, (std::vector<std::string>{"upgrade starts"}));
    queue.EnqueueCallback(Step("reveal"));
    RunSeconds(1.5f);
    EXPECT_EQ(steps.back(), "upgrade starts");
    RunSeconds(0.6f);
    EXPECT_EQ(steps, (std::vector<std::string>{"upgrade starts", "upgrade ends", "reveal"}));
    EXPECT_FALSE(queue.IsProcessing());

    // A queue that has run empty takes new work at once, with no frame in between.
    queue.EnqueueCallback(Step("again"));
    EXPECT_EQ(steps.back(), "again");
}

TEST_F(InterruptionManagerTest, AnItemQueuedFromARunningItemWaitsBehindTheOthers) {
    queue.EnqueueCoroutine([this] { return QueueAfterAFrame("queued inside"); });
    queue.EnqueueCallback(Step("second"));
    RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"first ends", "second", "queued inside"}));
}

TEST_F(InterruptionManagerTest, AFailedItemIsLoggedAndTheQueueGoesOn) {
    LogCapture log;
    queue.EnqueueCallback([] { throw std::runtime_error("upgrade broke"); });
    // Without a `co_` keyword this is a plain function, so it throws while the routine is being
    // made. The item before throws from a callback, and the one after from a routine that has
    // already waited a frame.
    queue.EnqueueCoroutine([]() -> Routine { throw std::runtime_error("no routine"); });
    queue.EnqueueCoroutine([this]() -> Routine {
        // The list is passed as an argument, not captured, because this inner lambda is a
        // temporary that is gone when the routine resumes.
        return [](std::vector<std::string>& out) -> Routine {
            co_await Wait::NextFrame();
            throw std::runtime_error("failed part-way");
            out.push_back("never");
        }(steps);
    });
    queue.EnqueueCallback(Step("reveal"));
    RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"reveal"}));
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_FALSE(queue.IsProcessing());
}

TEST_F(InterruptionManagerTest, ADeactivatedQueueEndsItsItemAndGoesOnWhenActiveAgain) {
    queue.EnqueueCoroutine(Lasting("cut", 1));
    queue.EnqueueCallback(Step("next"));
    RunSeconds(0.2f);
    // Cut off at 0.2 s of 1 s, the running item is not resumed later: "cut ends" appears in
    // neither list below.
    queue.GetObject().SetActive(false);
    queue.EnqueueCallback(Step("while off"));
    RunSeconds(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"cut starts"}));
    queue.GetObject().SetActive(true);
    // Both waiting items ran inside the reactivating call, as no frame has passed since.
    EXPECT_EQ(steps, (std::vector<std::string>{"cut starts", "next", "while off"}));
    queue.EnqueueCallback(Step("later"));
    EXPECT_EQ(steps.back(), "later");
}

TEST_F(InterruptionManagerTest, AnEventItemWaitsForALaterNotice) {
    queue.NotifyInterruptionComplete();  // nobody waits: no effect on what follows
    queue.EnqueueEventInterruption([this] {
        steps.push_back("animation starts");
        queue.NotifyInterruptionComplete();  // too early: the item listens only after its action
    });
    queue.EnqueueCallback(Step("after"));
    // Had either early notice been remembered, "after" would have run during these frames.
    RunFrames(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"animation starts"}));
    queue.NotifyInterruptionComplete();
    RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"animation starts", "after"}));
}

TEST_F(InterruptionManagerTest, OnlyTheFirstManagerIsTheInstance) {
    EXPECT_EQ(InterruptionManager::Instance(), &queue);
    Object& second = Object::Create("Second");
    second.Add<InterruptionManager>();
    RunFrames(1);
    EXPECT_EQ(InterruptionManager::Instance(), &queue);
    // One root is left, so the second manager's whole object is gone and not just its component.
    EXPECT_EQ(world.ActiveScene().Roots().size(), 1u);
    // No other manager takes over, so the instance becomes null.
    Destroy(queue.GetObject());
    RunFrames(1);
    EXPECT_EQ(InterruptionManager::Instance(), nullptr);
}

}  // namespace
