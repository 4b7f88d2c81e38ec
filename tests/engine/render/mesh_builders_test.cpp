#include "engine/render/mesh_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <glm/geometric.hpp>

namespace {

/// Every triangle faces the way its corners' normals point: seen from there, it winds counter-clockwise, which in
/// our left-handed space makes its edges' cross product point against the normal.
void ExpectWoundAlongNormals(const MeshData& mesh, std::string_view name) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const auto cross = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        if (glm::length(cross) < 1e-9f) continue;
        const auto normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        EXPECT_LT(glm::dot(cross, normal), 0.f) << name << ", triangle " << i / 3;
    }
    for (const auto& normal : mesh.normals) EXPECT_NEAR(glm::length(normal), 1.f, 1e-4f) << name;
}

TEST(MeshBuilders, WindEveryShapeToFaceOutwards) {
    const std::pair<const char*, MeshData> shapes[] = {
        {"quad", MeshBuilder::Quad()},
        {"box", MeshBuilder::Box({2.f, 3.f, 4.f})},
        {"card", MeshBuilder::Card()},
        {"pack", MeshBuilder::Pack()},
        {"flat page", MeshBuilder::Page({}, 0.f)},
        {"turning page", MeshBuilder::Page({}, 0.4f)},
        {"turned page", MeshBuilder::Page({}, 1.f)},
    };
    for (const auto& [name, mesh] : shapes) ExpectWoundAlongNormals(mesh, name);
}

TEST(MeshBuilders, ACardIsSixPointThreeByEightPointEightWithItsFaceTowardsTheViewer) {
    const auto card = MeshBuilder::Card();
    ASSERT_EQ(card.subMeshes.size(), 3u);
    const auto bounds = Bounds::Around(card.positions);
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 6.3f, 1e-4f);
    EXPECT_NEAR(bounds.max.y - bounds.min.y, 8.8f, 1e-4f);
    EXPECT_LT(bounds.max.z - bounds.min.z, 0.1f);

    const auto& face = card.subMeshes[0];
    const auto& back = card.subMeshes[1];
    for (auto i = face.first; i < face.first + face.count; ++i) {
        const auto v = card.indices[i];
        EXPECT_EQ(card.normals[v], glm::vec3(0, 0, -1));
        // The face's uvs run left to right with x; the back's mirror them, to read right once turned over.
        EXPECT_NEAR(card.uvs[v].x, card.positions[v].x / 6.3f + 0.5f, 1e-5f);
    }
    for (auto i = back.first; i < back.first + back.count; ++i) {
        const auto v = card.indices[i];
        EXPECT_EQ(card.normals[v], glm::vec3(0, 0, 1));
        EXPECT_NEAR(card.uvs[v].x, 0.5f - card.positions[v].x / 6.3f, 1e-5f);
    }
    // Rounded corners: nothing reaches the rectangle's corner.
    for (const auto& p : card.positions) EXPECT_GT(glm::length(glm::abs(glm::vec2(p)) - glm::vec2(3.15f, 4.4f)), 0.05f);
}

TEST(MeshBuilders, APackPuffsOutOnBothSidesAndClosesAtItsEdges) {
    const MeshBuilder::PackShape shape;
    const auto pack = MeshBuilder::Pack(shape);
    ASSERT_EQ(pack.subMeshes.size(), 2u);
    const auto bounds = Bounds::Around(pack.positions);
    EXPECT_NEAR(bounds.min.z, -bounds.max.z, 1e-4f);
    EXPECT_GT(bounds.max.z, shape.puff * 0.9f);
    for (const auto& p : pack.positions) {
        if (std::abs(p.x) >= shape.size.x * 0.5f - 1e-4f) EXPECT_NEAR(p.z, 0.f, 1e-4f);
        // The crimped seals are thin, well under the puff of the body.
        if (std::abs(p.y) > shape.size.y * 0.5f - shape.crimpHeight * 0.5f) EXPECT_LT(std::abs(p.z), 0.06f);
    }
}

TEST(MeshBuilders, APackOfFewRowsKeepsTwoInEachSealAndMapsItsPictureStraight) {
    const MeshBuilder::PackShape shape{.columns = 8, .rows = 10};
    const auto pack = MeshBuilder::Pack(shape);
    const float half = shape.size.y * 0.5f, bodyHalf = half - shape.crimpHeight;
    std::set<float> rows;
    for (std::size_t v = 0; v < pack.positions.size(); ++v) {
        rows.insert(pack.positions[v].y);
        EXPECT_NEAR(pack.uvs[v].y, pack.positions[v].y / shape.size.y + 0.5f, 1e-5f);
    }
    EXPECT_EQ(rows.size(), 11u);
    // Each seal's edge is a row of its own, with a row across the ridges between.
    for (const float edge : {-half, -bodyHalf, bodyHalf, half}) EXPECT_TRUE(rows.contains(edge)) << edge;
    EXPECT_EQ(std::ranges::count_if(rows, [&](float y) { return y > bodyHalf + 1e-4f && y < half - 1e-4f; }), 1);
}

TEST(MeshBuilders, APageTurnsOverItsHingeAsItBends) {
    const MeshBuilder::PageShape shape;
    const auto flat = Bounds::Around(MeshBuilder::Page(shape, 0.f).positions);
    EXPECT_NEAR(flat.min.x, 0.f, 1e-4f);
    EXPECT_NEAR(flat.max.x, 6.3f, 1e-3f);
    EXPECT_NEAR(flat.max.z - flat.min.z, 0.f, 1e-4f);

    const auto half = Bounds::Around(MeshBuilder::Page(shape, 0.5f).positions);
    EXPECT_LT(half.min.z, -5.f);               // standing up towards the viewer
    EXPECT_GT(half.max.x - half.min.x, 0.5f);  // and curled, not a plane

    const auto over = MeshBuilder::Page(shape, 1.f);
    const auto overBounds = Bounds::Around(over.positions);
    EXPECT_NEAR(overBounds.min.x, -6.3f, 1e-3f);
    EXPECT_NEAR(overBounds.max.z - overBounds.min.z, 0.f, 1e-4f);
    EXPECT_NEAR(over.normals[0].z, 1.f, 1e-4f);  // the front now faces away
}

}  // namespace
