#include "engine/render/sprite_geometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

float Area(const std::vector<SpriteVertex>& triangles) {
    float area = 0.f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i + 1].position - triangles[i].position;
        const glm::vec2 b = triangles[i + 2].position - triangles[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

/// Every vertex reads the texture where the full image would have it at that point.
void ExpectUvsFollowPositions(const std::vector<SpriteVertex>& triangles, const SpriteRect& rect) {
    for (const auto& vertex : triangles) {
        const glm::vec2 t = (vertex.position - rect.min) / (rect.max - rect.min);
        const glm::vec2 uv = glm::mix(rect.uvMin, rect.uvMax, t);
        EXPECT_NEAR(vertex.uv.x, uv.x, 1e-4f);
        EXPECT_NEAR(vertex.uv.y, uv.y, 1e-4f);
    }
}

const SpriteRect Wide{{10.f, 20.f}, {210.f, 120.f}, {0.25f, 0.f}, {0.75f, 0.5f}};

TEST(NineSlice, KeepsTheCornersAndStretchesTheMiddle) {
    const auto triangles = SpriteGeometry::Sliced(Wide, {{30.f, 10.f, 40.f, 20.f}, {0.1f, 0.05f, 0.1f, 0.05f}});
    ASSERT_EQ(triangles.size(), 9u * 6u);
    // The bottom-left cell spans the left and bottom borders exactly, with the uv borders.
    const auto& corner = triangles[2];  // the far corner of the first cell
    EXPECT_EQ(corner.position, glm::vec2(40.f, 30.f));
    EXPECT_NEAR(corner.uv.x, 0.35f, 1e-6f);
    EXPECT_NEAR(corner.uv.y, 0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(Area(triangles), 200.f * 100.f);
}

TEST(NineSlice, ShrinksBordersThatDoNotFitSoNothingFolds) {
    const SpriteRect small{{0.f, 0.f}, {40.f, 100.f}};
    const auto triangles = SpriteGeometry::Sliced(small, {{30.f, 10.f, 30.f, 10.f}, glm::vec4(0.2f)});
    for (const auto& vertex : triangles) EXPECT_LE(vertex.position.x, 40.f);
    EXPECT_FLOAT_EQ(Area(triangles), 40.f * 100.f);
    // The two side columns meet in the middle; the empty centre column is left out.
    EXPECT_EQ(triangles.size(), 6u * 6u);
}

TEST(FilledImages, LinearFillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        Fill fill;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {{FillMethod::Horizontal, 0.25f, FillOrigin::Left}, {10.f, 20.f}, {60.f, 120.f}},
        {{FillMethod::Horizontal, 0.25f, FillOrigin::Right}, {160.f, 20.f}, {210.f, 120.f}},
        {{FillMethod::Vertical, 0.5f, FillOrigin::Bottom}, {10.f, 20.f}, {210.f, 70.f}},
        {{FillMethod::Vertical, 0.5f, FillOrigin::Top}, {10.f, 70.f}, {210.f, 120.f}},
        {{FillMethod::Horizontal, 1.7f, FillOrigin::Left}, {10.f, 20.f}, {210.f, 120.f}},
    };
    for (const auto& [fill, min, max] : cases) {
        const auto triangles = SpriteGeometry::Filled(Wide, fill);
        ASSERT_EQ(triangles.size(), 6u);
        EXPECT_EQ(triangles[0].position, min);
        EXPECT_EQ(triangles[2].position, max);
        ExpectUvsFollowPositions(triangles, Wide);
    }
    EXPECT_TRUE(SpriteGeometry::Filled(Wide, {FillMethod::Vertical, 0.f}).empty());
}

TEST(FilledImages, RadialFillsSweepTheirShareOfTheImage) {
    const SpriteRect square{{0.f, 0.f}, {100.f, 100.f}};
    const auto area = [&](float amount, FillOrigin origin, bool clockwise) {
        return Area(SpriteGeometry::Filled(square, {FillMethod::Radial360, amount, origin, clockwise}));
    };
    for (const auto origin : {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left})
        for (const bool clockwise : {true, false}) {
            // Each eighth of a turn from an edge's middle ends on a corner or a middle: exactly an eighth of the area.
            for (const float eighths : {1.f, 2.f, 3.f, 5.f, 7.f})
                EXPECT_NEAR(area(eighths / 8.f, origin, clockwise), eighths * 1250.f, 0.05f);
            // Between, a fill and the rest of the turn the other way make up the whole.
            for (const float amount : {0.1f, 0.3f, 0.55f, 0.8f, 0.99f})
                EXPECT_NEAR(area(amount, origin, clockwise) + area(1.f - amount, origin, !clockwise), 10000.f, 0.05f);
            ExpectUvsFollowPositions(SpriteGeometry::Filled(square, {FillMethod::Radial360, 0.3f, origin, clockwise}),
                                     square);
        }
}

TEST(FilledImages, RadialFillFromTheTopClockwiseCoversTheRightHalfAtHalfWay) {
    const SpriteRect square{{0.f, 0.f}, {100.f, 100.f}};
    const auto half = SpriteGeometry::Filled(square, {FillMethod::Radial360, 0.5f, FillOrigin::Top, true});
    EXPECT_NEAR(Area(half), 5000.f, 1e-2f);
    for (const auto& vertex : half) EXPECT_GE(vertex.position.x, 50.f - 1e-4f);

    const auto eighth = SpriteGeometry::Filled(square, {FillMethod::Radial360, 0.125f, FillOrigin::Bottom, false});
    // From the middle of the bottom edge anticlockwise to the bottom-right corner: a triangle of 50 by 50.
    EXPECT_NEAR(Area(eighth), 1250.f, 1e-2f);
    for (const auto& vertex : eighth) {
        EXPECT_GE(vertex.position.x, 50.f - 1e-4f);
        EXPECT_LE(vertex.position.y, 50.f + 1e-4f);
    }
}

}  // namespace
