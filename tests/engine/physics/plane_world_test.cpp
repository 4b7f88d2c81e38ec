/*
 * Tests a physics world confined to the x-y plane, as a card moving over a sleeve needs it. Each
 * test starts with a card at height 20 and moves it by forces or falling, then checks its pose,
 * its contacts or its match with a second world.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/world.h"

namespace Physics {
namespace {

// A sleeve scene: a card body lying in the x-y plane, pushed by drags.
class PlaneWorld : public testing::Test {
protected:
    World world{WorldSettings::Plane()};
    // Members are initialised in the order they are declared, so the world has to stand above the
    // card it creates. No damping keeps the fall comparable with the plain formula.
    std::unique_ptr<Body> card =
        world.CreateBody({.shape = Box{{6.3f, 8.8f, 0.1f}}, .position = {0, 20, 0}, .linearDamping = 0});
};

TEST_F(PlaneWorld, KeepsBodiesInThePlaneTurningOnlyAboutZ) {
    for (int step = 0; step < 50; ++step) {
        // The strong push along z and the lever out of the plane would tip the card over if those
        // directions were not locked.
        card->AddForceAtPosition({3, 1, 40}, card->Position() + glm::vec3{2, 3, 1});
        card->AddTorque({5, 5, 0});
        world.Step(world.FixedStep());
    }
    EXPECT_EQ(card->Position().z, 0);
    EXPECT_GT(card->Position().x, 0);
    const glm::vec3 face = card->Rotation() * glm::vec3{0, 0, 1};
    EXPECT_NEAR(face.z, 1, 1e-5f) << "turned out of the plane";
    EXPECT_GT(std::abs(card->AngularVelocity().z), 0.1f) << "the force off the centre should spin it";
    EXPECT_EQ(card->AngularVelocity().x, 0);
}

TEST_F(PlaneWorld, ReportsTouchingTheSleeveOnce) {
    auto sleeve = world.CreateBody(
        {.shape = Box{{8, 1, 1}}, .type = BodyType::Static, .isTrigger = true, .position = {0, 10, 0}});
    auto floor = world.CreateBody({.shape = Box{{40, 1, 1}}, .type = BodyType::Static, .position = {0, -0.5f, 0}});
    int inSleeve = 0, bumps = 0;
    // The comparison adds 1 for the card and 0 for any other body.
    sleeve->OnTriggerEnter = [&](const Contact& contact) { inSleeve += contact.other == card.get(); };
    card->OnCollisionEnter = [&](const Contact& contact) {
        ++bumps;
        EXPECT_GT(contact.normal.y, 0.9f) << "the floor pushes the card up";
    };
    world.Simulate(150);
    EXPECT_EQ(inSleeve, 1);
    EXPECT_GE(bumps, 1);
    EXPECT_LE(bumps, 2) << "a card that lands and rests is not a new bump every step";
}

TEST_F(PlaneWorld, SimulatesForwardStepsAtOnce) {
    World twin{WorldSettings::Plane()};
    auto same = twin.CreateBody({.shape = Box{{6.3f, 8.8f, 0.1f}}, .position = {0, 20, 0}, .linearDamping = 0});
    world.Simulate(30);
    for (int i = 0; i < 30; ++i) twin.Step(twin.FixedStep());
    // Equality is exact: the same start and the same steps must give the same result, whether
    // asked for together or singly.
    EXPECT_EQ(card->Position(), same->Position());
    // Thirty steps of 0.02 s are 0.6 s of free fall, about 1.77 units.
    EXPECT_NEAR(card->Position().y, 20 - 0.5f * 9.81f * 0.6f * 0.6f, 0.05f);
}

}  // namespace
}  // namespace Physics
