/*
 * Checks where an emitter shape places particles and which way it sends them. A table pairs each
 * shape with a condition on position and direction, and one loop samples every shape many times
 * against its condition. A second test counts how many points fall in the inner half of a ball's
 * volume, which the per-sample conditions cannot show.
 */
#include "engine/particles/particle_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/particles/particle_random.h"

namespace {

// Slack for float rounding, used both for lengths and for unit directions.
constexpr float Near = 1e-4f;

// The condition must hold for every single sample, so it states limits and not averages.
struct ShapeCase {
    const char* what;
    ParticleShape shape;
    std::function<bool(glm::vec3 position, glm::vec3 direction)> holds;
};

TEST(ShapeSampler, EveryShapeEmitsWhereAndWhichWayItShould) {
    // Rounding can push the z of a unit vector slightly past 1, where acos gives NaN; the clamp
    // prevents that.
    const auto degreesOffZ = [](glm::vec3 d) { return glm::degrees(std::acos(std::clamp(d.z, -1.f, 1.f))); };
    const ShapeCase cases[] = {
        {"point", {.type = EmitterShape::Point}, [](auto p, auto) { return p == glm::vec3(0.f); }},
        {"sphere shell",
         {.type = EmitterShape::Sphere, .radius = 2.f, .radiusThickness = 0.f},
         [](auto p, auto d) { return std::abs(glm::length(p) - 2.f) < Near && glm::distance(p / 2.f, d) < Near; }},
        {"sphere volume",
         {.type = EmitterShape::Sphere, .radius = 2.f},
         [](auto p, auto) { return glm::length(p) <= 2.f + Near; }},
        {"hemisphere",
         {.type = EmitterShape::Hemisphere, .radius = 1.f},
         [](auto p, auto d) { return p.z >= 0.f && d.z >= 0.f && glm::length(p) <= 1.f + Near; }},
        {"cone",
         {.type = EmitterShape::Cone, .radius = 1.f, .angle = 30.f},
         [&](auto p, auto d) { return p.z == 0.f && glm::length(p) <= 1.f + Near && degreesOffZ(d) <= 30.f + 0.01f; }},
        {"cone from a point",
         {.type = EmitterShape::Cone, .radius = 0.f, .angle = 10.f},
         [&](auto p, auto d) { return p == glm::vec3(0.f) && degreesOffZ(d) <= 10.f + 0.01f; }},
        {"box",
         {.type = EmitterShape::Box, .boxSize = {2.f, 4.f, 6.f}},
         [](auto p, auto d) {
             // The box size is the full extent, so 2 x 4 x 6 reaches 1, 2 and 3 from the centre.
             return glm::all(glm::lessThanEqual(glm::abs(p), glm::vec3(1.f, 2.f, 3.f))) &&
                    d == glm::vec3(0.f, 0.f, 1.f);
         }},
        {"quarter circle edge",
         {.type = EmitterShape::CircleEdge, .radius = 3.f, .arc = 90.f},
         [](auto p, auto d) {
             // An arc of 90 degrees starts at +x and ends at +y, so neither coordinate may go
             // below zero. Directions point straight out from the centre.
             return p.z == 0.f && std::abs(glm::length(p) - 3.f) < Near && p.x >= -Near && p.y >= -Near &&
                    glm::distance(p / 3.f, d) < Near;
         }},
        {"cone turned to aim up",
         {.type = EmitterShape::Cone,
          .radius = 0.f,
          .angle = 5.f,
          .position = {0.f, -1.f, 0.f},
          .rotation = {-90.f, 0.f, 0.f}},
         [](auto p, auto d) {
             // Turning by -90 degrees about x takes +z to +y. With no radius every particle starts
             // at the shape's own position, and the extra 0.01 degree allows for rounding.
             return glm::distance(p, glm::vec3(0.f, -1.f, 0.f)) < Near && d.y > std::cos(glm::radians(5.01f));
         }},
        {"ring stretched tall",
         {.type = EmitterShape::CircleEdge, .radius = 1.f, .scale = {2.f, 3.f, 1.f}},
         [](auto p, auto d) {
             // Scaling a unit ring by 2 and 3 makes an ellipse on which x²/4 + y²/9 is 1, as at
             // (2, 0) and (0, 3). Directions must still have unit length after the stretch.
             const float ellipse = p.x * p.x / 4.f + p.y * p.y / 9.f;
             return std::abs(ellipse - 1.f) < Near && std::abs(glm::length(d) - 1.f) < Near && glm::dot(p, d) > 0.f;
         }},
    };
    for (const auto& [what, shape, holds] : cases) {
        const ShapeSampler sampler(shape);
        // A new generator with the same seed for each shape keeps its samples independent of the
        // table's order.
        ParticleRandom random(5);
        glm::vec3 sum(0.f);
        for (int i = 0; i < 500; ++i) {
            const auto start = sampler.Sample(random);
            ASSERT_NEAR(glm::length(start.direction), 1.f, Near) << what;
            ASSERT_TRUE(holds(start.position, start.direction))
                << what << " at (" << start.position.x << ", " << start.position.y << ", " << start.position.z << ")";
            sum += start.direction;
        }
        if (shape.type == EmitterShape::Sphere || shape.type == EmitterShape::Point) {
            // Unit vectors spread evenly nearly cancel: the mean of 500 is typically about 1/√500,
            // or 0.045 long, so 0.15 leaves room for chance but not for a lean to one side.
            EXPECT_LT(glm::length(sum / 500.f), 0.15f) << what << " throws every way alike";
        }
    }
}

TEST(ShapeSampler, AVolumeFillsEvenly) {
    // Half a ball's volume lies within 0.794 of its radius, so half the points must.
    const ShapeSampler sampler({.type = EmitterShape::Sphere, .radius = 1.f});
    ParticleRandom random(11);
    int inner = 0;
    // The cube root of 0.5 is about 0.794. Picking the radius evenly, without regard to volume,
    // would put about 3175 of the 4000 points inside instead of 2000. Chance alone strays by about
    // 32, so the margin of 150 is wide.
    for (int i = 0; i < 4000; ++i) inner += glm::length(sampler.Sample(random).position) < std::cbrt(0.5f);
    EXPECT_NEAR(inner, 2000, 150);
}

}  // namespace
