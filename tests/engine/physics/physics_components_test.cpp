/*
 * Drives the physics components through whole frames and checks what reaches the scene:
 * transforms, listener calls, ray hits and body counts. The fixture builds a floor and falling
 * cards; a test then changes objects, lets time run and reads the results. The physics system and
 * the layer matrix are reached through static accessors, so the tests that switch a layer pair or
 * automatic stepping switch it back at their end.
 */
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/collider_component.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/pickable.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/text/allocation_counter.h"
#include "support/log_capture.h"
#include "support/world_fixture.h"

namespace {

// Writes down every contact its object hears.
class ContactLog : public Component, public CollisionListener {
public:
    // Entries keep their order of arrival, as in "enter Floor", so a test can compare the whole
    // sequence at once.
    std::vector<std::string> heard;

    void OnCollisionEnter(const Collision& collision) override { Note("enter", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("exit", *collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }

private:
    // The brackets make the inner sum a string first; adding the two character pointers directly
    // would not compile.
    void Note(const char* what, const Collider& other) { heard.push_back(what + (" " + other.GetObject().name)); }
};

class PhysicsComponents : public WorldTest {
protected:
    // The argument is the height of the top surface: the box is 1 thick and its centre sits half a
    // unit lower.
    Object& Floor(float y = 0) {
        Object& floor = Object::Create("Floor");
        floor.transform.SetPosition({0, y - 0.5f, 0});
        floor.Add<BoxCollider>().SetSize({100, 1, 100});
        return floor;
    }

    // The card lies flat, 0.1 thick, so on a floor at 0 its centre comes to rest at 0.05.
    Object& Card(glm::vec3 position, std::string name = "Card") {
        Object& card = Object::Create(std::move(name));
        card.transform.SetPosition(position);
        card.Add<RigidBody>();
        card.Add<BoxCollider>().SetSize({6.3f, 0.1f, 8.8f});
        return card;
    }

    PhysicsSystem& System() { return PhysicsSystem::Instance(); }
};

TEST_F(PhysicsComponents, ADynamicBodyPutsItsObjectWhereItFalls) {
    Floor();
    Object& card = Card({0, 10, 0});
    RunSeconds(0.2f);
    const float falling = card.transform.Position().y;
    EXPECT_LT(falling, 10.f);
    EXPECT_GT(falling, 0.f);
    RunSeconds(3);
    EXPECT_NEAR(card.transform.Position().y, 0.05f, 0.03f) << "the card rests on the floor";
    // Object and body must agree on the place, not merely both be near the floor.
    EXPECT_NEAR(glm::length(card.transform.Position() - card.Require<Collider>().Body()->Position()), 0, 1e-4f);
}

TEST_F(PhysicsComponents, AKinematicBodyFollowsItsObjectAndPushesOthers) {
    Floor();
    Object& card = Card({0, 0.05f, 0});
    Object& pusher = Object::Create("Pusher");
    pusher.transform.SetPosition({-8, 1, 0});
    pusher.Add<RigidBody>().SetKinematic(true);
    pusher.Add<BoxCollider>().SetSize({1, 2, 20});
    RunSeconds(0.5f);
    // Sixty frames of 0.1 take the pusher from -8 to -2. Its leading face then stands at -1.5, and
    // a card 6.3 wide in front of it has its centre near 1.65.
    for (int frame = 0; frame < 60; ++frame) {
        pusher.transform.SetPosition(pusher.transform.Position() + glm::vec3(0.1f, 0, 0));
        RunFrames(1);
    }
    EXPECT_NEAR(pusher.Require<Collider>().Body()->Position().x, -2, 0.01f);
    EXPECT_GT(card.transform.Position().x, 1.f) << "the pusher shoves the card along";
}

TEST_F(PhysicsComponents, MovingADynamicObjectByHandTeleportsItsBody) {
    Floor();
    Object& card = Card({0, 0.05f, 0});
    RunSeconds(0.5f);
    card.transform.SetPosition({30, 5, 0});
    // Two frames are enough to take over the new place but too short to fall a whole unit. Had the
    // body kept its old pose, the object would be back near x 0.
    RunFrames(2);
    EXPECT_NEAR(card.transform.Position().x, 30, 1e-3f);
    EXPECT_LT(card.transform.Position().y, 5.f);
    EXPECT_GT(card.transform.Position().y, 4.f);
}

TEST_F(PhysicsComponents, AChildColliderMovesItsParentsBodyAndKeepsItsPlaceOnIt) {
    Floor();
    Object& card = Object::Create("Card");
    card.transform.SetPosition({0, 10, 0});
    // The turn keeps the child's offset from lining up with the world axes, so an offset applied
    // without the parent's rotation would fail the last check.
    card.transform.SetEulerAngles({0, 30, 0});
    auto& body = card.Add<RigidBody>();
    Object& shape = card.AddChild("Shape");
    shape.transform.SetLocalPosition({1, 0, 0});
    auto& collider = shape.Add<BoxCollider>();
    collider.SetSize({2, 1, 2});
    // Raised by half its height, the box has its underside level with the child and the parent. At
    // rest its centre is therefore at 0.5 and the parent at 0.
    collider.SetCentre({0, 0.5f, 0});
    EXPECT_EQ(body.AttachedCollider(), &collider);
    EXPECT_EQ(collider.AttachedRigidBody(), &body);
    RunSeconds(3);
    EXPECT_NEAR(shape.transform.LocalPosition().x, 1, 1e-6f) << "the child is never moved on its own";
    EXPECT_NEAR(collider.Body()->Position().y, 0.5f, 0.03f) << "the box rests on the floor";
    EXPECT_NEAR(card.transform.Position().y, 0.f, 0.03f) << "the parent sits half the box below the box's centre";
    EXPECT_NEAR(glm::distance(shape.transform.TransformPoint({0, 0.5f, 0}), collider.Body()->Position()), 0, 1e-3f);
}

TEST_F(PhysicsComponents, SettingsMadeBeforeTheBodyReachItAndGravityCanBeOff) {
    Object& floating = Object::Create("Floating");
    auto& body = floating.Add<RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity({2, 0, 0});
    body.SetMass(3);
    // No collider is attached yet, so the component itself has to hold the settings made above
    // until one arrives.
    EXPECT_EQ(body.AttachedCollider(), nullptr);
    floating.Add<SphereCollider>();
    EXPECT_EQ(floating.Require<Collider>().Body()->Mass(), 3);
    RunSeconds(1);
    EXPECT_NEAR(floating.transform.Position().x, 2, 0.05f);
    EXPECT_NEAR(floating.transform.Position().y, 0, 1e-3f) << "no gravity";
    body.AddForce({0, 30, 0}, Physics::ForceMode::Impulse);
    // An impulse of 30 on a mass of 3 adds a speed of 10 at once, without a step in between.
    EXPECT_NEAR(body.Velocity().y, 10, 1e-4f) << "an impulse divides by the mass";
}

TEST_F(PhysicsComponents, BodiesLeaveWithTheirObjectsAndComeBack) {
    Object& card = Card({0, 10, 0});
    EXPECT_EQ(System().World3D().BodyCount(), 1u);
    card.SetActive(false);
    EXPECT_EQ(System().World3D().BodyCount(), 0u);
    RunSeconds(0.5f);
    // The comparison is exact, since nothing may write to the transform while the object is
    // inactive.
    EXPECT_EQ(card.transform.Position().y, 10) << "an inactive object's body is out of the world";
    card.SetActive(true);
    EXPECT_EQ(System().World3D().BodyCount(), 1u);
    card.Require<RigidBody>().SetEnabled(false);
    // The collider keeps a body when its rigid body is disabled, but that body no longer moves.
    EXPECT_EQ(card.Require<Collider>().Body()->Type(), Physics::BodyType::Static) << "without its rigid body";
    card.Require<RigidBody>().SetEnabled(true);
    Destroy(card);
    // Destruction gets a frame to take effect before the bodies are counted.
    RunFrames(1);
    EXPECT_EQ(System().World3D().BodyCount(), 0u);
}

TEST_F(PhysicsComponents, ListenersOnBothObjectsHearContactsAndTriggers) {
    Floor();
    Object& card = Object::Create("Card");
    card.transform.SetPosition({0, 3, 0});
    card.Add<RigidBody>();
    auto& onBody = card.Add<ContactLog>();
    Object& shape = card.AddChild("Shape");
    // The collider sits on the child and the rigid body on the parent, with a listener on each.
    // Both must hear the same contacts, while the other side is told the collider's object,
    // "Shape", and not "Card".
    shape.Add<BoxCollider>().SetSize({2, 0.2f, 2});
    auto& onShape = shape.Add<ContactLog>();
    Object& zone = Object::Create("Zone");
    zone.transform.SetPosition({0, 1.5f, 0});
    zone.Add<BoxCollider>().SetTrigger(true);
    auto& inZone = zone.Add<ContactLog>();
    // This second listener shares its object with the one above, so being disabled is the only
    // difference between them.
    auto& muted = zone.Add<ContactLog>();
    muted.SetEnabled(false);

    RunSeconds(2);
    // The order is fixed by the fall: from 3 through the zone around 1.5, out of it again, then
    // onto the floor at 0.
    const std::vector<std::string> expected{"trigger enter Zone", "trigger exit Zone", "enter Floor"};
    EXPECT_EQ(onShape.heard, expected);
    EXPECT_EQ(onBody.heard, expected);
    EXPECT_EQ(inZone.heard, (std::vector<std::string>{"trigger enter Shape", "trigger exit Shape"}));
    EXPECT_TRUE(muted.heard.empty()) << "a disabled listener hears nothing";
}

TEST_F(PhysicsComponents, LayersComeFromTheObjectAndTheNamedMatrix) {
    const int ghosts = Physics::Layers().Add("Ghost");
    Physics::Layers().SetCollides("Ghost", "Default", false);
    Floor();
    Object& ghost = Card({0, 5, 0}, "Ghost");
    // The layer changes after the components were added, so this also checks that a later change
    // takes effect on the body.
    ghost.layer = ghosts;
    Object& solid = Card({10, 5, 0}, "Solid");
    RunSeconds(1.5f);
    EXPECT_LT(ghost.transform.Position().y, -2.f) << "a ghost falls through the floor";
    EXPECT_GT(solid.transform.Position().y, -0.1f);

    const Physics::Ray down{{10, 20, 0}, {0, -1, 0}};
    const auto hit = System().Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &solid.Require<Collider>());
    EXPECT_EQ(hit->rigidBody, &solid.Require<RigidBody>());
    // The ray starts at 20 and meets the upper face of a card 0.1 thick lying on the floor, at a
    // distance of 19.9.
    EXPECT_NEAR(hit->distance, 20 - 0.1f, 0.05f);

    solid.layer = ghosts;  // a dragged card moves to a layer the pointer does not see
    const auto below = System().Raycast(down, INFINITY, Physics::Layers().Mask({"Default"}));
    ASSERT_TRUE(below);
    // The probe object serves only to reach the scene, in which the floor is then looked up by
    // name.
    EXPECT_EQ(&below->collider->GetObject(), Object::Create("Probe").GetScene().Find("Floor"));
    // A reach of 5 from a height of 20 ends at 15, far above the floor.
    EXPECT_FALSE(System().Raycast(down, 5.f, Physics::Layers().Mask({"Default"}))) << "out of reach";
    // Restores the pair so that later tests find the two layers colliding again.
    Physics::Layers().SetCollides("Ghost", "Default", true);
}

TEST_F(PhysicsComponents, AnUnknownLayerIsRefusedWithItsNameAndStopsNothingElse) {
    LogCapture log;
    Object& odd = Object::Create("Odd");
    // Set before the collider is added, so the refusal has to come at once, without a frame being
    // run.
    odd.layer = 31;
    odd.Add<BoxCollider>();
    EXPECT_EQ(odd.Require<Collider>().Body(), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("'Odd' is on layer 31"), std::string::npos) << log.errors[0];

    Object& card = Card({0, 10, 0});
    Object& strayed = Card({10, 10, 0}, "Strayed");
    // Here the components exist before the layer goes wrong, so the refusal has to come while
    // frames are running.
    strayed.layer = 31;
    RunSeconds(0.5f);
    // One error for each of the two objects, though many frames pass with the layer still unknown.
    EXPECT_EQ(log.errors.size(), 2u) << "told once";
    EXPECT_EQ(strayed.Require<Collider>().Body(), nullptr);
    EXPECT_LT(card.transform.Position().y, 5.f) << "the others go on falling";
}

TEST_F(PhysicsComponents, TwoDBodiesMoveInThePlaneAndKeepTheirDepth) {
    Object& floor = Object::Create("Ledge");
    // Ledge and card lie 8 units apart in depth and are flat along z, so they can meet only in a
    // world that ignores depth.
    floor.transform.SetPosition({0, -1, 5});
    auto& ledge = floor.Add<BoxCollider>();
    // The ledge has no rigid body, so its collider is what chooses the 2D world. The card below
    // makes that choice on its rigid body instead.
    ledge.SetIs2D(true);
    ledge.SetSize({40, 1, 0});
    Object& card = Object::Create("Sleeved");
    card.transform.SetPosition({0, 4, -3});
    card.Add<RigidBody>().SetIs2D(true);
    card.Add<BoxCollider>().SetSize({6.3f, 8.8f, 0});
    EXPECT_EQ(System().World2D().BodyCount(), 2u);
    EXPECT_EQ(System().World3D().BodyCount(), 0u);

    RunSeconds(3);
    EXPECT_EQ(card.transform.Position().z, -3) << "depth is the object's own";
    // The ledge's top is at -0.5 and half the card's height is 4.4, which gives 3.9.
    EXPECT_NEAR(card.transform.Position().y, 3.9f, 0.05f) << "it rests on the ledge at another depth";
}

TEST_F(PhysicsComponents, ScriptDrivenSteppingMovesOnlyWhenAsked) {
    Object& card = Object::Create("Sleeved");
    card.Add<RigidBody>().SetIs2D(true);
    card.Add<BoxCollider>();
    // Both objects start at the same place, but they belong to different worlds and so never
    // touch.
    Object& falling = Card({0, 0, 0}, "Falling");
    System().SetAutoSimulation2D(false);
    RunSeconds(0.5f);
    EXPECT_EQ(card.transform.Position().y, 0);
    EXPECT_LT(falling.transform.Position().y, -1.f) << "the 3D world goes on";
    // Reading the time also resets it, so this call discards what earlier frames gathered and
    // leaves only the manual steps to be measured.
    System().TakeStepMilliseconds();
    System().Simulate2D(30);
    EXPECT_GT(System().TakeStepMilliseconds(), 0.0) << "the host leaves this out of the logic's time";
    EXPECT_EQ(System().TakeStepMilliseconds(), 0.0);
    // Thirty steps of 0.02 s make 0.6 s of free fall, about 1.77 units.
    EXPECT_NEAR(card.transform.Position().y, -0.5f * 9.81f * 0.6f * 0.6f, 0.05f);
    System().SetAutoSimulation2D(true);
    RunSeconds(0.2f);
    EXPECT_LT(card.transform.Position().y, -2.f);
}

TEST_F(PhysicsComponents, AForceAtAPointSpinsATwoDBody) {
    Object& card = Object::Create("Sleeved");
    auto& body = card.Add<RigidBody>();
    body.SetIs2D(true);
    body.SetUseGravity(false);
    card.Add<BoxCollider>().SetSize({6.3f, 8.8f, 0.1f});
    // The force is added anew before every step, because it acts for one step only.
    for (int step = 0; step < 10; ++step) {
        body.AddForceAtPosition({20, 0, 0}, card.transform.Position() + glm::vec3(0, 4, 0));
        System().Simulate2D(1);
    }
    EXPECT_GT(card.transform.Position().x, 0.f);
    // A clockwise turn is negative about z and is expected to read as an angle below 360, not
    // below 0.
    EXPECT_GT(card.transform.EulerAngles().z, 180.f) << "pushed right above its centre, it turns clockwise";
    EXPECT_NEAR(card.transform.Position().y, 0, 1e-4f);
}

TEST_F(PhysicsComponents, ASteadyFrameOfFallingStackingAndPickingAllocatesNothing) {
    Floor(-1000);  // far below: nothing touches while the test counts
    Card({0, 10, 0});
    Object& pusher = Card({10, 10, 0}, "Pusher");
    pusher.Require<RigidBody>().SetKinematic(true);
    Object::Create("Face").Add<Pickable>();
    // The first frames may still allocate while bodies and buffers are set up, so they run before
    // the count is taken.
    RunFrames(3);
    const size_t before = AllocationCounter::Count();
    for (int frame = 0; frame < 30; ++frame) {
        pusher.transform.SetPosition(pusher.transform.Position() + glm::vec3(0.1f, 0, 0));
        RunFrames(1);
        // The results of both casts are dropped, as only their allocations matter here.
        System().Raycast({{0, 20, 0}, {0, -1, 0}});
        Picking::Raycast({{0, 0, -10}, {0, 0, 1}});
    }
    EXPECT_EQ(AllocationCounter::Count(), before);
}

// This test makes its own world instead of using the fixture, because it has to look at what
// remains after that world is destroyed.
TEST(PhysicsSystemLifetime, OutlivesScenesAndGoesWithItsWorld) {
    {
        // The clock is declared before the world that is built on it, so it is also destroyed
        // after it.
        VirtualClock clock{UtcTime{}};
        World world{clock};
        world.RegisterScene(1, "Next", [](Scene&) {});
        Object& card = Object::Create("Card");
        card.Add<RigidBody>();
        card.Add<SphereCollider>();
        PhysicsSystem* system = PhysicsSystem::Existing();
        ASSERT_NE(system, nullptr);
        // Loading the next scene removes the card and its body, while the system must stay the
        // very same object.
        world.LoadScene(1);
        EXPECT_EQ(PhysicsSystem::Existing(), system);
        EXPECT_EQ(system->World3D().BodyCount(), 0u);
    }
    EXPECT_EQ(PhysicsSystem::Existing(), nullptr);
}

}  // namespace
