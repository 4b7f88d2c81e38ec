/*
 * Checks picking by ray, which finds Pickable components from their transform, size, layer and
 * enabled state with no collider or rigid body added. Each test places cards, casts rays straight
 * after a change without running a frame, and looks at whether and where they hit.
 */
#include <gtest/gtest.h>

#include "engine/physics/pickable.h"
#include "support/world_fixture.h"

namespace {

class Pickables : public WorldTest {
protected:
    Pickable& Card(const char* name, glm::vec3 position, int layer = 0) {
        Object& card = Object::Create(name);
        card.transform.SetPosition(position);
        card.layer = layer;
        return card.Add<Pickable>();
    }
};

TEST_F(Pickables, FindsTheNearestCardFaceUnderTheRay) {
    // The farther card is made first and lies dead centre, so neither creation order nor closeness
    // to the ray may decide.
    Card("Far", {0, 0, 10});
    Pickable& near = Card("Near", {1, 0, 5});
    const Physics::Ray ray{{0, 0, -10}, {0, 0, 1}};
    const auto hit = Picking::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->pickable, &near);
    EXPECT_FLOAT_EQ(hit->distance, 15);
    // The point lies on the ray, not at the card's own centre, where x is 1.
    EXPECT_FLOAT_EQ(hit->point.x, 0);
}

TEST_F(Pickables, FollowsTheMaskRotationScaleAndActivity) {
    Pickable& card = Card("Card", {0, 0, 5}, 3);
    const Physics::Ray ray{{0, 0, -10}, {0, 0, 1}};
    EXPECT_TRUE(Picking::Raycast(ray, 1u << 3));
    EXPECT_FALSE(Picking::Raycast(ray, ~(1u << 3))) << "its layer is masked out";
    EXPECT_FALSE(Picking::Raycast(ray, Physics::AllLayers, 10.f)) << "beyond reach";

    // At 3.5 the ray passes between half the width and half the height, so turning the card
    // changes the answer.
    const Physics::Ray aside{{3.5f, 0, -10}, {0, 0, 1}};
    EXPECT_FALSE(Picking::Raycast(aside)) << "half a card is 3.15 wide";
    card.GetTransform().SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(Picking::Raycast(aside)) << "on its side, half its height (4.4) lies across";
    // Half of 4.4 is 2.2, short of the ray at 3.5.
    card.GetTransform().SetLocalScale({1, 0.5f, 1});
    EXPECT_FALSE(Picking::Raycast(aside)) << "squashed along its height, it falls short again";

    card.GetTransform().SetLocalScale({1, 1, 1});
    card.GetObject().SetActive(false);
    EXPECT_FALSE(Picking::Raycast(ray));
    card.GetObject().SetActive(true);
    EXPECT_TRUE(Picking::Raycast(ray));
    card.SetEnabled(false);
    EXPECT_FALSE(Picking::Raycast(ray));
}

TEST_F(Pickables, HitsAFlatQuadSeenEdgeOnOnlyAlongItsPlane) {
    Pickable& table = Card("Table", {0, 0, 0});
    // With no height, the quad can only be hit through its face.
    table.size = {10, 0, 10};
    EXPECT_TRUE(Picking::Raycast({{0, 5, 0}, {0, -1, 0}}));
    EXPECT_TRUE(Picking::Raycast({{1, 5, 1}, {0.1f, -1, 0.1f}}));
    EXPECT_FALSE(Picking::Raycast({{0, 5, 0}, {0, 1, 0}})) << "pointing away";
}

}  // namespace
