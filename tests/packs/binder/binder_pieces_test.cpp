/*
 * Checks two pieces of the binder on their own in a bare world: the card body that reports its
 * bumps through a static event, and the component that tilts a shown card after the pointer. Both
 * tests build a single object, drive it by direct calls or queued pointer events, and run frames
 * to let time pass. The event's handlers and the input state outlive a test, so TearDown clears
 * both.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "packs/binder/binder_sleeve_simulation.h"
#include "packs/binder/card_rotator.h"
#include "support/ui_fixture.h"
#include "support/world_fixture.h"

namespace {

class BinderPiecesTest : public WorldTest {
protected:
    void SetUp() override { RunUiPasses(world, this); }
    void TearDown() override {
        BinderSleeveSimulationCard::OnCollision.RemoveAll(this);
        Input::Reset();
    }
};

TEST_F(BinderPiecesTest, BumpsAreFeltAtMostOnceATenthOfASecondAndOnlyInAGame) {
    BinderSleeveSimulationCard* card = nullptr;
    world.Build([&] { card = &Object::Create("Card").Add<BinderSleeveSimulationCard>(); });
    int felt = 0;
    BinderSleeveSimulationCard::OnCollision.Add(this, [&] { ++felt; });

    card->OnCollisionEnter({});
    EXPECT_EQ(felt, 0);
    card->active = true;
    card->OnCollisionEnter({});
    card->OnCollisionEnter({});
    EXPECT_EQ(felt, 1);
    // Four frames at 60 a second are about 0.067 s, inside the tenth of a second, so the bump
    // after them is dropped. Four more make 0.133 s since the one that was felt, and the next bump
    // counts.
    RunFrames(4);
    card->OnCollisionEnter({});
    EXPECT_EQ(felt, 1);
    RunFrames(4);
    card->OnCollisionEnter({});
    EXPECT_EQ(felt, 2);
}

TEST_F(BinderPiecesTest, TheShownCardTiltsAfterTheFingerUpToItsLimitAndLevelsWhenLetGo) {
    CardRotator* rotator = nullptr;
    world.Build([&] { rotator = &Object::Create("Card View").Add<CardRotator>(); });
    rotator->StartRotation();
    using Kind = Input::PointerEvent::Kind;
    Input::QueuePointer(Kind::Down, {270, 585});
    RunFrames(1);
    // Half the screen to the right, far past the limit: the tilt stops at 25 degrees and the start follows along.
    Input::QueuePointer(Kind::Move, {540, 585});
    RunFrames(60);
    // Brings an angle given as 0 to 360 into -180 to 180: a tilt of -25 degrees read back as 335
    // becomes 335 - 360 = -25.
    const auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    glm::vec3 tilt = rotator->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(signedAngle(tilt.y), -CardRotator::MaxRotation, 0.1f);
    EXPECT_NEAR(signedAngle(tilt.x), 0, 0.1f);
    // A little way back, and the card turns back at once rather than after the whole way.
    Input::QueuePointer(Kind::Move, {513, 585});
    RunFrames(60);
    tilt = rotator->GetTransform().LocalEulerAngles();
    // The finger came back 540 - 513 = 27 px, which is 0.05 of the 540 px width, so the tilt drops
    // by 0.05 from its largest magnitude. Had the start stayed at 270, the finger would still be
    // far past the limit and the tilt would not have changed.
    EXPECT_NEAR(signedAngle(tilt.y), -(CardRotator::MaxMagnitude - 0.05f) * CardRotator::RotationScaleFactor, 0.2f);

    Input::QueuePointer(Kind::Up, {300, 700});
    RunFrames(30);
    tilt = rotator->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(signedAngle(tilt.x), 0, 0.01f);
    EXPECT_NEAR(signedAngle(tilt.y), 0, 0.01f);
}

}  // namespace
