/*
 * Exercises the physics world directly, without scene objects: stacking, fast bodies, rays,
 * triggers, layers, shapes, force modes, kinematic bodies, sleep and lifetime. A test creates
 * bodies from settings, advances the world by fixed steps and compares poses, speeds or callback
 * counts with values worked out from the sizes. The caller owns each body through a unique
 * pointer, and releasing that pointer takes the body out of its world.
 */
#include "engine/physics/world.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <random>

namespace Physics {
namespace {

// Full size, not half extents; z is the thickness.
const glm::vec3 CardSize{6.3f, 8.8f, 0.05f};
// A card's face lies in its local x-y plane; this lays it face up on the table.
const glm::quat FaceUp = glm::angleAxis(glm::radians(90.f), glm::vec3{1, 0, 0});

// The box is 1 thick and centred at -0.5, which puts the table's surface at height 0.
BodySettings Table() { return {.shape = Box{{80, 1, 80}}, .type = BodyType::Static, .position = {0, -0.5f, 0}}; }

// Unless another rotation is given the card lies flat, so resting on the table its centre is at
// half its thickness, 0.025.
BodySettings Card(glm::vec3 position, glm::quat rotation = FaceUp) {
    return {
        .shape = Box{CardSize}, .mass = 1, .material = {.friction = 0.6f}, .position = position, .rotation = rotation};
}

// The cosine between the card's face and the vertical, without its sign: 1 means flat with either
// side up, 0 means standing on edge.
float Flatness(const Body& card) { return std::abs(glm::dot(card.Rotation() * glm::vec3{0, 0, 1}, {0, 1, 0})); }

class ThinCards : public testing::Test {
protected:
    // World and table are built before this body runs, although they are declared further down.
    // The fixed seed gives every run the same untidy stack.
    ThinCards() {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> offset(-0.6f, 0.6f), tilt(-4.f, 4.f);
        for (int i = 0; i < 10; ++i) {
            const glm::quat tilted = glm::angleAxis(glm::radians(tilt(random)), glm::vec3{0, 0, 1}) * FaceUp;
            // Starting heights go from 2 to 9.2 in steps of 0.8, so the cards begin well clear of
            // each other.
            cards.push_back(world.CreateBody(Card({offset(random), 2 + i * 0.8f, offset(random)}, tilted)));
        }
    }

    Body& Top() {
        // One dereference is for the iterator and one for the unique pointer. The list must not be
        // empty.
        return **std::ranges::max_element(cards, {}, [](const auto& card) { return card->Position().y; });
    }

    // The world has to be declared before the table, whose initialiser uses it.
    World world;
    std::unique_ptr<Body> table = world.CreateBody(Table());
    std::vector<std::unique_ptr<Body>> cards;
};

TEST_F(ThinCards, ADroppedStackSettlesFlatWithinTwoSeconds) {
    // These 100 fixed steps are the two seconds the test allows for settling.
    world.Simulate(100);

    std::vector<float> heights;
    for (const auto& card : cards) {
        EXPECT_GT(Flatness(*card), 0.999f);
        EXPECT_LT(glm::length(card->LinearVelocity()), 0.05f);
        EXPECT_LT(glm::length(card->AngularVelocity()), 0.05f);
        heights.push_back(card->Position().y);
    }
    // Cards may come to rest in another order than they were made, so only the sorted heights can
    // be compared as neighbours.
    std::ranges::sort(heights);
    // Nothing fell through the table or through another card: they lie one on another, a thickness apart.
    EXPECT_NEAR(heights.front(), CardSize.z / 2, 0.01f);
    // Two cards sharing one height would give a gap near 0, well outside the tolerance of 0.012
    // around 0.05.
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], CardSize.z, 0.012f);
}

TEST(World, AFastCardDoesNotPassThroughAThinOne) {
    // Falling from 40 units, a card moves six times its thickness in a substep.
    World world;
    auto plate =
        world.CreateBody({.shape = Box{CardSize}, .type = BodyType::Static, .position = {0, 0, 0}, .rotation = FaceUp});
    auto card = world.CreateBody(Card({0.5f, 40, 0.3f}));
    world.Simulate(100);
    // Half the plate's thickness plus half the card's puts the centres one full thickness apart.
    EXPECT_NEAR(card->Position().y, CardSize.z, 0.01f);
}

TEST_F(ThinCards, ASettledStackStaysStill) {
    world.Simulate(100);
    std::vector<glm::vec3> settled;
    for (const auto& card : cards) settled.push_back(card->Position());

    world.Simulate(100);
    // Positions are compared card by card in creation order, so two cards changing places would
    // also show up.
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_LT(glm::distance(cards[i]->Position(), settled[i]), 0.002f);
}

TEST_F(ThinCards, ARayDownHitsTheTopCardUnlessItsLayerIsMasked) {
    world.Layers().Add("Cards");
    // A layer's name has to be added before a body can take it, as an unknown name throws.
    for (auto& card : cards) card->SetLayer("Cards");
    world.Simulate(100);

    // The cards were dropped at most 0.6 off the centre and reach at least 3.15 to each side, so
    // this ray crosses the whole stack and not just one card.
    const auto hit = world.RayCast({0.5f, 30, 0.5f}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    Body& top = Top();
    EXPECT_EQ(hit->body, &top);
    // The hit is on the upper face, half a thickness above the card's centre.
    EXPECT_NEAR(hit->point.y, top.Position().y + CardSize.z / 2, 0.005f);
    EXPECT_NEAR(hit->distance, 30 - hit->point.y, 1e-4f);
    EXPECT_GT(hit->normal.y, 0.999f);

    // The table was left on its first layer, so the mask hides the cards and lets the ray go
    // through to it.
    const auto past = world.RayCast({0.5f, 30, 0.5f}, {0, -1, 0}, 100, world.Layers().Mask({"Default"}));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->body, table.get());
    // From 30 a reach of 20 ends at height 10, above everything in the world.
    EXPECT_FALSE(world.RayCast({0.5f, 30, 0.5f}, {0, -1, 0}, 20));
}

TEST(World, ADraggedCardPushesTheCardsInItsWay) {
    World world;
    auto table = world.CreateBody(Table());
    auto resting = world.CreateBody(Card({0, 0.025f, 0}));
    auto dragged = world.CreateBody(Card({-8, 0.025f, 0}));
    dragged->SetMaterial({.friction = 0});

    // As a drag does: each step the card is given the velocity that takes it to the pointer.
    for (int step = 0; step < 50; ++step) {
        // The target moves 0.4 a step, from -8 to 11.6, straight through the place of the resting
        // card.
        const glm::vec3 target{-8 + step * 0.4f, 0.025f, 0};
        // The remaining way divided by the step's duration is the speed that covers it in exactly
        // one step. Taking the way from the actual position corrects the previous step's error
        // too.
        dragged->SetLinearVelocity((target - dragged->Position()) / world.FixedStep());
        world.Step(world.FixedStep());
    }
    EXPECT_GT(resting->Position().x, 5.f);
    // Pushed edge to edge, the centres would be about a card's width, 6.3, apart. A lead of only 2
    // is asked for, enough to tell pushing from passing through.
    EXPECT_GT(resting->Position().x, dragged->Position().x + 2) << "the dragged card passed through";
    EXPECT_GT(resting->Position().y, 0);
}

TEST(World, ATriggerReportsEachVisitOnceAndStopsNothing) {
    World world;
    auto table = world.CreateBody(Table());
    // The zone fills the heights from 4 to 6, and the ball starting at 10 must cross it on its way
    // to the table.
    auto zone =
        world.CreateBody({.shape = Box{{4, 2, 4}}, .type = BodyType::Static, .isTrigger = true, .position = {0, 5, 0}});
    auto ball = world.CreateBody({.shape = Sphere{0.5f}, .position = {0, 10, 0}});
    int entered = 0, left = 0, landed = 0;
    Body* visitor = nullptr;
    zone->OnTriggerEnter = [&](const Contact& contact) { ++entered, visitor = contact.other; };
    zone->OnTriggerExit = [&](const Contact&) { ++left; };
    // Counts only contacts with the table, as the comparison adds 0 for another body.
    ball->OnCollisionEnter = [&](const Contact& contact) { landed += contact.other == table.get(); };

    world.Simulate(150);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(visitor, ball.get());
    EXPECT_EQ(landed, 1) << "resting on the table is one contact, not one a step";
    // The ball rests with its centre one radius above the table.
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);

    // By default a ray ignores triggers and goes through the zone to the ball.
    EXPECT_EQ(world.RayCast({0, 20, 0}, {0, -1, 0}, 50)->body, ball.get());
    // The last argument lets triggers be hit, and the zone's top at 6 comes before the ball. All
    // layers are named only to reach that argument.
    EXPECT_EQ(world.RayCast({0, 20, 0}, {0, -1, 0}, 50, AllLayers, true)->body, zone.get());
}

TEST(World, ACallbackMayDestroyTheOtherBody) {
    World world;
    auto table = world.CreateBody(Table());
    auto ball = world.CreateBody({.shape = Sphere{0.5f}, .position = {0, 2, 0}});
    bool ballHeard = false;
    // The body made first hears first; the ball it destroys must not be called afterwards.
    table->OnCollisionEnter = [&](const Contact&) { ball.reset(); };
    ball->OnCollisionEnter = [&](const Contact&) { ballHeard = true; };
    world.Simulate(30);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(ballHeard);
    // Only the table is left, so the ball was taken out of the world in the middle of its own
    // contact.
    EXPECT_EQ(world.BodyCount(), 1u);
    // Further steps must run without running into leftovers of the destroyed ball.
    world.Simulate(5);
}

TEST(World, LayersThatDoNotCollidePassThroughEachOther) {
    World world;
    world.Layers().Add("Click Target");
    world.Layers().Add("Dragged Card");
    auto floor = world.CreateBody(Table());
    auto lower = world.CreateBody(Card({0, 0.025f, 0}));
    lower->SetLayer("Click Target");
    auto upper = world.CreateBody(Card({0, 1, 0}));
    upper->SetLayer("Dragged Card");

    world.Simulate(25);
    // The upper card lies on the lower one: a whole thickness of 0.05 plus half of its own, 0.025.
    EXPECT_NEAR(upper->Position().y, 0.075f, 0.01f);

    world.Layers().SetCollides("Click Target", "Dragged Card", false);
    // Lifted again, because it was already lying on the lower card and the new rule should be
    // tried by a fresh fall.
    upper->SetPosition({0, 1, 0});
    world.Simulate(25);
    EXPECT_NEAR(upper->Position().y, 0.025f, 0.01f) << "it fell through the card onto the table";
    // Asked with the names the other way round, since the rule must hold in both directions.
    EXPECT_FALSE(world.Layers().Collides("Dragged Card", "Click Target"));
    EXPECT_THROW(upper->SetLayer("Nowhere"), std::out_of_range);
}

// One row of the shape table: a body dropped in this rotation should end with its centre at this
// height.
struct Resting {
    const char* name;
    Shape shape;
    glm::quat rotation;
    float height;  // of the centre, lying on the table
};

void PrintTo(const Resting& resting, std::ostream* out) { *out << resting.name; }

class Shapes : public testing::TestWithParam<Resting> {};

TEST_P(Shapes, FallAndRestOnTheirSurface) {
    World world;
    auto table = world.CreateBody(Table());
    auto body = world.CreateBody({.shape = GetParam().shape, .position = {0, 3, 0}, .rotation = GetParam().rotation});
    world.Simulate(100);
    EXPECT_NEAR(body->Position().y, GetParam().height, 0.01f);
    // Starting straight above the origin, a shape that rolled or slid away would miss this.
    EXPECT_NEAR(body->Position().x, 0, 0.01f);
}

// The first number is w, so this is no rotation at all.
const glm::quat Upright{1, 0, 0, 0};
const glm::quat OnItsSide = glm::angleAxis(glm::radians(90.f), glm::vec3{0, 0, 1});
// The eight corners of a box 2 by 1 by 2 about the origin, which should rest just like a real box
// of height 1.
const std::vector<glm::vec3> Corners{{-1, -0.5f, -1}, {1, -0.5f, -1}, {-1, -0.5f, 1}, {1, -0.5f, 1},
                                     {-1, 0.5f, -1},  {1, 0.5f, -1},  {-1, 0.5f, 1},  {1, 0.5f, 1}};

// Each height is half the vertical extent when lying down: 0.5 for a box 1 high, the radius for
// the sphere, and for the capsule on its side its radius of 0.4, not half its length.
INSTANTIATE_TEST_SUITE_P(World, Shapes,
                         testing::Values(Resting{"Box", Box{{2, 1, 3}}, Upright, 0.5f},
                                         Resting{"Sphere", Sphere{0.7f}, Upright, 0.7f},
                                         Resting{"CapsuleOnItsSide", Capsule{0.4f, 3}, OnItsSide, 0.4f},
                                         Resting{"Convex", Convex{Corners}, Upright, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // of a 2 kg body pushed with 2 units for one 0.02 s step
};

void PrintTo(const ForceCase& force, std::ostream* out) { *out << "mode " << static_cast<int>(force.mode); }

class ForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirOwnRule) {
    // Without gravity, the push is the only thing that gives the body speed.
    World world({.gravity = {}});
    auto body = world.CreateBody({.shape = Sphere{1}, .mass = 2, .angularDamping = 0});
    body->AddForce({2, 0, 0}, GetParam().mode);
    world.Step(0.02f);
    EXPECT_NEAR(body->LinearVelocity().x, GetParam().expectedSpeed, 1e-4f);
    // What was added acts for one step only.
    world.Step(0.02f);
    EXPECT_NEAR(body->LinearVelocity().x, GetParam().expectedSpeed, 1e-4f);
}

// A force gives 2 / 2 * 0.02 = 0.02 and an acceleration, which ignores mass, 2 * 0.02 = 0.04. An
// impulse gives 2 / 2 = 1, and a velocity change gives 2 as it stands; neither depends on the
// step.
INSTANTIATE_TEST_SUITE_P(World, ForceModes,
                         testing::Values(ForceCase{ForceMode::Force, 0.02f}, ForceCase{ForceMode::Acceleration, 0.04f},
                                         ForceCase{ForceMode::Impulse, 1.f},
                                         ForceCase{ForceMode::VelocityChange, 2.f}));

TEST(World, AForceOffTheCentreAlsoTurnsTheBody) {
    World world({.gravity = {}});
    auto body = world.CreateBody({.shape = Box{{2, 2, 2}}, .mass = 1, .angularDamping = 0});
    body->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    world.Step(0.02f);
    EXPECT_NEAR(body->LinearVelocity().z, 1, 1e-4f);
    // An impulse along z at +x turns the box about -y; a cube's inertia is m (2^2 + 2^2) / 12.
    EXPECT_NEAR(body->AngularVelocity().y, -1 / (8.f / 12), 1e-3f);
    // Turning at -1.5 about y moves a point at +x by 1.5 along z, on top of the centre's own speed
    // of 1.
    EXPECT_NEAR(body->VelocityAt({1, 0, 0}).z, 1 + 1.5f, 1e-3f);
}

TEST(World, AKinematicBodyIgnoresGravityAndFallsOnceDynamicAgain) {
    World world;
    auto card = world.CreateBody(Card({0, 5, 0}));
    card->SetKinematic(true);
    world.Simulate(10);
    EXPECT_FLOAT_EQ(card->Position().y, 5);

    card->SetPose({3, 6, 0}, FaceUp);
    // A pose set on a kinematic body must hold after a step as well, unaffected by gravity.
    world.Step(world.FixedStep());
    EXPECT_NEAR(card->Position().x, 3, 1e-5f);

    card->SetKinematic(false);
    // The jump of 3 units must not stay behind as speed once the body is released.
    EXPECT_EQ(card->LinearVelocity(), glm::vec3{});
    world.Simulate(10);
    EXPECT_LT(card->Position().y, 5.5f);
}

TEST(World, ABodyPutBackWhileKinematicStartsThereWhenReleased) {
    // How a sleeve game restarts: hold the card, put it back turned, let it go, all between two steps.
    World world(WorldSettings::Plane());
    auto card = world.CreateBody({.shape = Box{{6.3f, 8.8f, 0.1f}}, .position = {4, 3, 0}});
    world.Simulate(5);
    const glm::quat turned = glm::angleAxis(glm::radians(-20.f), glm::vec3{0, 0, 1});
    card->SetKinematic(true);
    card->SetPose({0, 10, 0}, turned);
    // The new pose can be read straight away, before a step has run, and releasing the card below
    // must not change it.
    EXPECT_EQ(card->Position(), (glm::vec3{0, 10, 0}));
    card->SetKinematic(false);
    EXPECT_EQ(card->Position(), (glm::vec3{0, 10, 0}));
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(card->Rotation(), turned), 1, 1e-5f);
    world.Step(world.FixedStep());
    // The step has to start from the new place; any remainder of the old pose would pull x back
    // towards 4.
    EXPECT_NEAR(card->Position().x, 0, 1e-4f);
    EXPECT_LT(card->Position().y, 10);
}

TEST(World, ARestingBodyFallsAsleepAndWakesWhenPushed) {
    World world;
    auto table = world.CreateBody(Table());
    auto card = world.CreateBody(Card({0, 0.2f, 0}));
    world.Simulate(200);
    EXPECT_TRUE(card->IsSleeping());
    card->AddForce({0, 0, 500});
    // Adding the force wakes the body at once, not only at the next step.
    EXPECT_FALSE(card->IsSleeping());
    world.Step(world.FixedStep());
    EXPECT_GT(card->LinearVelocity().z, 0);
}

TEST(World, RejectsBodiesItCannotSimulate) {
    World world;
    // The other settings keep their defaults, so each line fails for the one value it names.
    EXPECT_THROW(world.CreateBody({.mass = 0}), std::invalid_argument);
    EXPECT_THROW(world.CreateBody({.shape = Sphere{0}}), std::invalid_argument);
    EXPECT_THROW(world.CreateBody({.layer = "Nowhere"}), std::out_of_range);
    // A refused body must leave nothing behind in the world.
    EXPECT_EQ(world.BodyCount(), 0u);
}

TEST(World, ABodyOutlivingItsWorldKeepsItsLastPose) {
    std::unique_ptr<Body> survivor;
    {
        World world;
        // The world goes at the end of this block while the body lives on, the reverse of the
        // usual order.
        survivor = world.CreateBody({.position = {1, 2, 3}});
    }
    EXPECT_EQ(survivor->Position(), (glm::vec3{1, 2, 3}));
    // The body no longer points to a world, so a holder can tell that it is gone.
    EXPECT_EQ(survivor->GetWorld(), nullptr);
}

}  // namespace
}  // namespace Physics
