/*
 * Checks the ray and box intersection against a table of cases worked out by hand, from plain
 * cubes to turned boxes and quads without thickness. One parameterised test compares distance,
 * normal and point for each case, and a separate test covers the reach limit.
 */
#include "engine/physics/ray_box.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Physics {
namespace {

// The axis must have unit length, as the angle-axis conversion does not normalise it.
glm::quat Degrees(float angle, glm::vec3 axis) { return glm::angleAxis(glm::radians(angle), axis); }

// An empty distance stands for an expected miss, and the normal then goes unused. A box is given
// as centre, rotation with w first, and half extents.
struct Case {
    const char* name;
    Ray ray;
    OrientedBox box;
    std::optional<float> distance;
    glm::vec3 normal{};
};

// Lets failure messages show the case by name instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RayBoxCases : public testing::TestWithParam<Case> {};

TEST_P(RayBoxCases, FindsTheNearestFaceOrMisses) {
    const Case& c = GetParam();
    const auto hit = RayBox(c.ray, c.box);
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    // An expected miss has nothing further to compare.
    if (!hit) return;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0, 1e-4f);
    // Distances count world units along the normalised direction, so a direction of length 7 still
    // gives 9 and not a seventh of it.
    const glm::vec3 expected = c.ray.origin + glm::normalize(c.ray.direction) * *c.distance;
    EXPECT_NEAR(glm::distance(hit->point, expected), 0, 1e-4f);
}

// Half extents, so the card measures 6.3 by 8.8 by 0.05.
const glm::vec3 Card{3.15f, 4.4f, 0.025f};
const glm::vec3 FlatQuad{3.15f, 0, 4.4f};

INSTANTIATE_TEST_SUITE_P(
    Boxes, RayBoxCases,
    testing::Values(
        Case{"FrontFace", {{0, 0, -10}, {0, 0, 1}}, {{}, {1, 0, 0, 0}, {1, 1, 1}}, 9.f, {0, 0, -1}},
        Case{"UnnormalisedDirection", {{0, 0, -10}, {0, 0, 7}}, {{}, {1, 0, 0, 0}, {1, 1, 1}}, 9.f, {0, 0, -1}},
        Case{"OffCentreMiss", {{1.5f, 0, -10}, {0, 0, 1}}, {{}, {1, 0, 0, 0}, {1, 1, 1}}, std::nullopt},
        Case{"BehindTheOrigin", {{0, 0, 10}, {0, 0, 1}}, {{}, {1, 0, 0, 0}, {1, 1, 1}}, std::nullopt},
        Case{"FromInside", {{0.2f, 0, 0}, {1, 0, 0}}, {{}, {1, 0, 0, 0}, {1, 1, 1}}, 0.f, {-1, 0, 0}},
        // Turned 45 degrees about y, a face leans towards the ray: its plane is -x + z = sqrt(2).
        Case{"TurnedBox",
             {{-10, 0, 0.3f}, {1, 0, 0}},
             {{}, Degrees(45, {0, 1, 0}), {1, 1, 1}},
             10.3f - std::sqrt(2.f),
             glm::normalize(glm::vec3{-1, 0, 1})},
        Case{"CardFaceFromTheCamera", {{1, 2, -30}, {0, 0, 1}}, {{0, 0, 5}, {1, 0, 0, 0}, Card}, 34.975f, {0, 0, -1}},
        Case{"FlatQuadFromAbove", {{1, 10, 1}, {0, -1, 0}}, {{0, 0, 0}, {1, 0, 0, 0}, FlatQuad}, 10.f, {0, 1, 0}},
        Case{"FlatQuadFromBelow", {{1, -3, 1}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0, 0}, FlatQuad}, 3.f, {0, -1, 0}},
        Case{"FlatQuadSlanted",
             {{0, 4, -4}, {0, -1, 1}},
             {{0, 0, 0}, {1, 0, 0, 0}, FlatQuad},
             std::sqrt(32.f),
             {0, 1, 0}},
        Case{"FlatQuadEdgeOn", {{-10, 0.01f, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0, 0}, FlatQuad}, std::nullopt},
        Case{"FlatQuadMissedBeside", {{5, 10, 0}, {0, -1, 0}}, {{0, 0, 0}, {1, 0, 0, 0}, FlatQuad}, std::nullopt},
        Case{"StandingFlatQuad",
             {{1, 2, -10}, {0, 0, 1}},
             {{0, 1, 0}, Degrees(90, {1, 0, 0}), FlatQuad},
             10.f,
             {0, 0, -1}},
        Case{"ZeroDirection", {{0, 0, -10}, {0, 0, 0}}, {{}, {1, 0, 0, 0}, {1, 1, 1}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RayBox, StopsAtTheMaximumDistance) {
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    const OrientedBox box{{}, {1, 0, 0, 0}, {1, 1, 1}};
    // The near face is 9 away, just between the two limits.
    EXPECT_FALSE(RayBox(ray, box, 8.9f));
    EXPECT_TRUE(RayBox(ray, box, 9.1f));
}

}  // namespace
}  // namespace Physics
