/*
 * Queues pointer and key events and checks the state that BeginFrame makes of them. The state is
 * static, so each test starts with Reset.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

TEST(InputTest, APressAndAReleaseWithinOneFrameAreBothSeen) {
    Input::Reset();
    Input::QueuePointer(Input::PointerEvent::Kind::Down, {10, 20});
    Input::QueuePointer(Input::PointerEvent::Kind::Up, {12, 22});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_TRUE(Input::PointerWentUp());
    // Both edges are reported for the frame, while held and position follow the last event.
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(12, 22));
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerWentDown());
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST(InputTest, AHeldPointerStaysHeldAcrossFramesAndASuspensionHidesIt) {
    Input::Reset();
    Input::QueuePointer(Input::PointerEvent::Kind::Down, {5, 5});
    Input::BeginFrame();
    Input::QueueKey("escape");
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerWentDown());
    EXPECT_TRUE(Input::KeyWentDown("escape"));
    Input::SetSuspended(true);
    // Suspending only masks the pointer; the press underneath is kept and shows again afterwards.
    EXPECT_FALSE(Input::PointerHeld()) << "a full-screen ad reads as no pointer";
    Input::SetSuspended(false);
    EXPECT_TRUE(Input::PointerHeld());
}

}  // namespace
