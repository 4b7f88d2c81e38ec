/*
 * Checks that a subscriber drops duplicate callbacks as they are added and calls the ones it holds
 * when its object is destroyed.
 */
#include "core/services/timing/subscriber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {

// Shared at file level because `Free` is a plain function and cannot capture a list.
std::vector<std::string> calls;

struct Listener {
    void Unsubscribe() { calls.push_back("listener"); }
};

void Free() { calls.push_back("free"); }

class SubscriberTest : public WorldTest {};

TEST_F(SubscriberTest, CallsEachHeldCallbackOnceInOrderWhenDestroyed) {
    calls.clear();
    Listener listener;
    Subscriber& subscriber = Object::Create("Subscriber").Add<Subscriber>();
    subscriber.AddListener(&listener, &Listener::Unsubscribe);
    subscriber.AddListener(&Free);
    subscriber.AddListener(&listener, &Listener::Unsubscribe);
    subscriber.AddListener(&Free);
    EXPECT_EQ(subscriber.Count(), 2u);

    Destroy(subscriber.GetObject());
    // Destruction is put off to the next frame, so nothing has been called yet.
    EXPECT_TRUE(calls.empty());
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"listener", "free"}));
}

}  // namespace
