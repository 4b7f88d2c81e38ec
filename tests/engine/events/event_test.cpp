/*
 * Checks which listeners a raise reaches when listeners are added, removed, destroyed or throw
 * around it. A raise works on the listeners present when it starts, so changes made during it
 * count from the next raise on. Listeners are registered under an owner's address, for which plain
 * local ints will do, or as a component's member function.
 */
#include "engine/events/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

struct Listener : Component {
    std::vector<int>* heard = nullptr;
    int tag = 0;
    // The tag shows who heard what: tag 2 hearing 5 records 205.
    void Hear(int value) { heard->push_back(tag * 100 + value); }
};

using EventTest = WorldTest;

TEST_F(EventTest, ListenersRunInOrderOverASnapshot) {
    Event<int> event;
    std::vector<std::string> heard;
    int owner1 = 0, owner2 = 0, owner3 = 0;
    event.Add(&owner1, [&](int v) {
        heard.push_back("first " + std::to_string(v));
        event.RemoveAll(&owner2);  // removed during the raise: still runs in it
        event.Add(&owner3, [&](int) { heard.push_back("late"); });
    });
    event.Add(&owner2, [&](int v) { heard.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));

    heard.clear();
    // Without this, the first listener would add one more late listener at each raise.
    event.RemoveAll(&owner1);
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"late"}));
}

TEST_F(EventTest, AMemberListenerIsKnownByOwnerAndMemberAndEndsWithItsOwner) {
    Event<int> event;
    std::vector<int> heard;
    Object& object = Object::Create("Listeners");
    Listener& a = object.Add<Listener>();
    a.heard = &heard;
    a.tag = 1;
    Object& other = Object::Create("Other");
    Listener& b = other.Add<Listener>();
    b.heard = &heard;
    b.tag = 2;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Raise(5);
    event.Remove(&a, &Listener::Hear);
    event.Raise(6);
    Destroy(other);
    // Destruction takes effect with the frame, so one must run before the raise that other should
    // miss.
    RunFrames(1);
    event.Raise(7);
    EXPECT_EQ(heard, (std::vector<int>{105, 205, 206}));
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    Event<> event;
    int ran = 0, owner = 0;
    event.Add(&owner, [] { throw std::runtime_error("listener failed"); });
    event.Add(&owner, [&] { ++ran; });
    event.Raise();
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Has("listener failed"));
}

TEST_F(EventTest, ARaiseInsideARaiseSeesListenersAddedBeforeIt) {
    Event<int> event;
    std::vector<int> heard;
    int a = 0, b = 0;
    event.Add(&a, [&](int depth) {
        heard.push_back(depth);
        // Only the outer raise adds and raises again, which ends the recursion. The inner raise
        // reaches both listeners, giving 1 and 11; the outer one started before b was added, so 10
        // is never heard.
        if (depth == 0) {
            event.Add(&b, [&](int d) { heard.push_back(10 + d); });
            event.Raise(1);
        }
    });
    event.Raise(0);
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 11}));
}

}  // namespace

namespace {

TEST(EventClearTest, ClearingOrRemovingAnOwnersListenersOutsideARaiseRemovesEveryOne) {
    Event<> event;
    int heard = 0, owner = 0, other = 0;
    // Three neighbouring entries share an owner, which would show up a removal that skips the
    // entry after an erased one: the sum would then exceed 10.
    for (int i = 0; i < 3; ++i) event.Add(&owner, [&heard] { ++heard; });
    event.Add(&other, [&heard] { heard += 10; });
    event.RemoveAll(&owner);
    event.Raise();
    EXPECT_EQ(heard, 10);
    for (int i = 0; i < 3; ++i) event.Add(&owner, [&heard] { ++heard; });
    event.Clear();
    event.Raise();
    EXPECT_EQ(heard, 10);
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
