/*
 * Tests the shared card motions (toppling, straightening, following the pointer and staying inside
 * the walls) on one physical card, without a game around it. Each test assigns a function to the
 * `Motion` component, which applies it to the card's body on every physics step while the test
 * runs time forward. The test then compares the card's pose and velocity with the expected result.
 * The same card and camera are shared within a test, so a test that tries several poses resets
 * them itself.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/physics/rigid_body_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/bound_colliders.h"
#include "minigames/physical/common/physical_card_motion.h"
#include "minigames/physical/common/physical_table_view.h"
#include "support/world_fixture.h"

namespace {

/// Runs a motion on its card every physics step, as the games' physics components do.
class Motion : public Component {
public:
    // Empty until a test assigns it, and then the card moves under plain physics. Assigning again
    // replaces the motion from the next physics step on.
    std::function<void(RigidBody&)> step;

protected:
    void FixedUpdate() override {
        if (step) step(*GetObject().Get<RigidBody>());
    }
};

/// A card on a solid table under a camera that looks down at it from the player's side.
class PhysicalCardMotionTest : public WorldTest {
protected:
    // The card starts flat: 90 degrees about x turns its face normal upright and leaves its top
    // edge pointing along +z, the pose in which `TurnAboutNormal` gives 0.
    void SetUp() override {
        world.Build([this] {
            Object& lens = Object::Create("Camera");
            lens.transform.SetPosition({0, 60, -20});
            lens.transform.LookAt({0, 0, 0});
            camera = &lens.Add<Camera>();
            PhysicalTable::Floor(Object::Create("Table"), {400, 400});
            Object& object = Object::Create("Card");
            object.transform.SetPosition({0, 0.2f, 0});
            object.transform.SetEulerAngles({90, 0, 0});
            PhysicalTable::CardBody(object, {6.3f, 8.8f, 0.2f});
            motion = &object.Add<Motion>();
            card = object.Get<RigidBody>();
        });
        RunFrames(1);
    }

    // Projects the card's up vector, its top edge, onto the table and measures the angle from +z
    // towards +x. It works for a card lying either face up, since only the edge's direction
    // counts: an edge along +x gives 90 and one along -z gives 180.
    float TurnAboutNormal() const {
        const Transform& t = card->GetTransform();
        const glm::vec3 up = t.Up();
        return glm::degrees(std::atan2(up.x, up.z));
    }

    Camera* camera = nullptr;
    Motion* motion = nullptr;
    RigidBody* card = nullptr;
};

TEST_F(PhysicalCardMotionTest, ACardStandingOnItsEdgeIsPushedOverAndOneLyingFlatIsLeftAlone) {
    motion->step = [](RigidBody& body) { PhysicalCardMotion::Topple(body, 30, 30, {0, 5, 20}); };
    RunSeconds(1);
    EXPECT_NEAR(card->GetTransform().Position().x, 0, 1e-3f) << "flat, it gets no push";
    EXPECT_NEAR(card->GetTransform().Position().z, 0, 1e-3f);

    // The card is 8.8 tall, so with its centre at 4.5 its lower edge starts 0.1 above the table,
    // and with zero angles it stands upright.
    card->GetTransform().SetPosition({0, 4.5f, 0});
    card->GetTransform().SetEulerAngles({0, 0, 0});
    RunSeconds(3);
    // A standing card's normal is 90 degrees from up, which gives 0 here; lying on either face
    // gives 0 or 180 degrees and so 90. More than 60 means the normal is within 30 degrees of
    // vertical, whichever face is up.
    EXPECT_GT(std::abs(PhysicalCardMotion::AngleFromUp(card->GetTransform().Forward()) - 90), 60)
        << "it lies (nearly) flat after standing on its edge";
    EXPECT_LT(card->GetTransform().Position().y, 1.f);
}

TEST_F(PhysicalCardMotionTest, ADraggedCardTurnsItsTopEdgeAwayEitherWayUpNeverSpinningPastTheCap) {
    // The two poses start at about 50 and -60 degrees with opposite faces up, so the turn has to
    // work in both directions and on both sides.
    for (const glm::vec3& euler : {glm::vec3(90, 50, 0), glm::vec3(-90, 180 - 60, 0)}) {
        card->GetTransform().SetPosition({0, 0.2f, 0});
        card->GetTransform().SetEulerAngles(euler);
        // The second pass reuses the same card, so any speed left from the first must go or it
        // would count towards `fastest`.
        card->SetVelocity(glm::vec3(0));
        card->SetAngularVelocity(glm::vec3(0));
        float fastest = 0;
        motion->step = [&fastest](RigidBody& body) {
            PhysicalCardMotion::Straighten(body, 0.5f, 7);
            fastest = std::max(fastest, glm::length(body.AngularVelocity()));
        };
        // A single frame runs first, to show that the card really was turned and that the motion
        // had something to correct.
        RunFrames(1);
        EXPECT_GT(std::abs(TurnAboutNormal()), 40) << "turned before the drag";
        RunSeconds(2);
        EXPECT_NEAR(TurnAboutNormal(), 0, 3) << "its top edge points along +z; euler " << euler.x;
        EXPECT_LE(fastest, 7.01f);
    }
}

TEST_F(PhysicalCardMotionTest, ADraggedCardFliesNoFasterThanItsCapToTheDragHeightOverThePointersPlaneHit) {
    // The pointer is aimed at a world point on the plane y = -1, projected to the screen. The card
    // must end straight above that point at height 1, at (12, 1, 8), and not where the slanted
    // camera ray passes height 1.
    const glm::vec2 pointer = glm::vec2(camera->WorldToScreenPoint({12, -1, 8}));
    float fastest = 0;
    motion->step = [&](RigidBody& body) {
        // A failed `ASSERT_TRUE` leaves only this lambda, not the test; it compiles here because
        // the lambda returns void.
        ASSERT_TRUE(PhysicalCardMotion::FollowPointer(body, pointer, nullptr, 1, 40, 0.02f));
        fastest = std::max(fastest, glm::length(body.Velocity()));
    };
    RunSeconds(1.5f);
    EXPECT_LE(fastest, 40.01f);
    const glm::vec3 at = card->GetTransform().Position();
    EXPECT_NEAR(at.x, 12, 0.1f) << "under where the ray meets y = -1";
    EXPECT_NEAR(at.z, 8, 0.1f);
    EXPECT_NEAR(at.y, 1, 0.1f) << "held at the drag height";

    // Looking level, the ray never meets the plane: the velocity is left as physics made it.
    camera->GetTransform().SetEulerAngles({0, 0, 0});
    card->SetVelocity({1, 2, 3});
    // Called directly and without running a frame, so gravity has no chance to change the velocity
    // and the exact comparison below holds.
    EXPECT_FALSE(PhysicalCardMotion::FollowPointer(*card, pointer, nullptr, 1, 40, 0.02f));
    EXPECT_EQ(card->Velocity(), glm::vec3(1, 2, 3));
}

TEST_F(PhysicalCardMotionTest, ACardThatLeavesTheWallsComesBackAtTheRespawnPointAtRest) {
    BoundColliders* walls = nullptr;
    world.Build([&] { walls = &PhysicalTable::Walls(Object::Create("Walls"), *camera, {100, 100, 100, 100}); });
    RunFrames(1);
    // `walls` is captured by value, so this line must come after the build that sets it; earlier
    // it would keep the null pointer.
    motion->step = [walls](RigidBody& body) { PhysicalCardMotion::KeepInside(body, walls, {0, 6, 0}); };
    card->GetTransform().SetPosition({500, 3, 0});
    // The outward speed of 50 would still show two frames later if the respawn moved the card
    // without stopping it.
    card->SetVelocity({50, 0, 0});
    RunFrames(2);
    EXPECT_NEAR(card->GetTransform().Position().x, 0, 0.5f);
    EXPECT_LT(glm::length(card->Velocity()), 2) << "at rest when it reappears, then falling";
    EXPECT_FALSE(walls->IsOutside(card->GetTransform().Position()));
}

}  // namespace
