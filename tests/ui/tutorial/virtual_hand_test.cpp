/*
 * Plays the tutorial hand's taps and drags and checks its position, its scale and the ring around
 * a tap; the last test feeds pointer events to the video hand instead. Tap and Drag return
 * routines that a component of the test has to run, while TapAtPosition is called on the hand
 * directly and repeats until Hide.
 */
#include "ui/tutorial/virtual_hand.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "support/ui_fixture.h"
#include "ui/tutorial/video_hand.h"
#include "ui/tutorial/virtual_hand_view.h"

namespace {

/// Runs the hand's routines from a component of the test's own, as a tutorial would.
struct Tutorial : Component {};

class VirtualHandTest : public UiWorldTest {
protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        world.Build([this] {
            hand = &BuildVirtualHand(*canvas);
            tutorial = &canvas->AddChild("Tutorial").Add<Tutorial>();
        });
        RunFrames(1);
    }
    Image& TapImage() const { return *hand->tap->Get<Image>(); }
    glm::vec2 HandAt() const { return glm::vec2(hand->hand->transform.Position()); }

    VirtualHand* hand = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(VirtualHandTest, ATapPressesAndReleasesLeavingTheRingOffAndTheHandAtFullSize) {
    hand->Show();
    const RoutineHandle tap = tutorial->StartRoutine(hand->Tap());
    // A quarter of a second falls inside the press, with the hand at 0.8 of its size; by 0.75 s
    // the routine has ended and the scale is exactly 1 again.
    RunSeconds(0.25f);
    EXPECT_TRUE(TapImage().Enabled()) << "the ring pops while the hand presses";
    EXPECT_NEAR(hand->hand->transform.LocalScale().x, 0.8f, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_FALSE(tap.IsRunning());
    EXPECT_FALSE(TapImage().Enabled());
    EXPECT_EQ(hand->hand->transform.LocalScale().x, 1);
}

TEST_F(VirtualHandTest, DragsEndWhereTheirAngleAndLengthPoint) {
    // Angles are in degrees: from (200, 300) over a length of 100, 90 adds to y and gives (200,
    // 400), while 0 adds to x and gives (300, 300).
    for (const auto& [angle, end] : {std::pair{90.f, glm::vec2(200, 400)}, std::pair{0.f, glm::vec2(300, 300)}}) {
        tutorial->StartRoutine(hand->Drag({200, 300}, angle, 100, 0.2f));
        RunSeconds(1);
        EXPECT_NEAR(HandAt().x, end.x, 0.01f) << angle;
        EXPECT_NEAR(HandAt().y, end.y, 0.01f) << angle;
    }
}

TEST_F(VirtualHandTest, TappingAtAPointLoopsUntilHiddenAndASecondCallMovesTheOneLoop) {
    hand->TapAtPosition({100, 100});
    // This call arrives while the first loop is running. The hand has to end up at the newer
    // point, and the single Hide below has to stop all tapping.
    hand->TapAtPosition({150, 120});
    RunSeconds(1.3f);
    EXPECT_TRUE(hand->Tapping());
    EXPECT_EQ(HandAt(), glm::vec2(150, 120));
    hand->Hide();
    RunSeconds(1);
    EXPECT_FALSE(hand->Tapping());
    EXPECT_FALSE(TapImage().Enabled());
    hand->Show();
    EXPECT_EQ(HandAt(), glm::vec2(150, 120)) << "showing does not move it";
}

}  // namespace

namespace {

TEST_F(UiWorldTest, TheVideoHandFollowsThePointerAndPressesWhileItIsHeld) {
    Object& layer = *canvas;
    VideoHand* cursor = nullptr;
    world.Build([&] {
        Object& root = layer.AddChild("VideoHand");
        cursor = &root.Add<VideoHand>();
        // Both pictures are children of the hand, so moving the hand carries them along and a
        // press only swaps which one is active.
        cursor->hand = &root.AddChild("Hand");
        cursor->handNormal = &cursor->hand->AddChild("Normal");
        cursor->handClick = &cursor->hand->AddChild("Click");
    });
    // A queued event takes effect in the frame that is run next, so the checks have to follow
    // RunFrames.
    Input::QueuePointer(Input::PointerEvent::Kind::Down, {120, 300});
    RunFrames(1);
    EXPECT_EQ(glm::vec2(cursor->hand->transform.Position()), glm::vec2(120, 300));
    EXPECT_TRUE(cursor->handClick->ActiveSelf());
    EXPECT_FALSE(cursor->handNormal->ActiveSelf());
    Input::QueuePointer(Input::PointerEvent::Kind::Up, {200, 310});
    RunFrames(1);
    EXPECT_EQ(glm::vec2(cursor->hand->transform.Position()), glm::vec2(200, 310));
    EXPECT_FALSE(cursor->handClick->ActiveSelf());
    EXPECT_TRUE(cursor->handNormal->ActiveSelf());
}

}  // namespace
