#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

/// Shapes the game draws, built centred on the origin, facing the viewer (-z) unless said otherwise, with uvs
/// running 0 to 1 left to right and bottom to top as the face is seen.
namespace MeshBuilder {

/// A flat rectangle facing -z.
MeshData Quad(glm::vec2 size = {1.f, 1.f});

/// An axis-aligned box; each face has the whole texture.
MeshData Box(glm::vec3 size = {1.f, 1.f, 1.f});

struct CardShape {
    glm::vec2 size{6.3f, 8.8f};
    float thickness = 0.04f;
    float cornerRadius = 0.32f;
    int cornerSegments = 6;
};

/// A thin card with rounded corners. Sub-mesh 0 is the face (towards -z), 1 the back, whose uvs read correctly
/// once the card is turned about y, and 2 the rim.
MeshData Card(const CardShape& shape = {});

struct PackShape {
    glm::vec2 size{6.8f, 10.f};
    float puff = 0.55f;         // how far each side bulges at the middle
    float crimpHeight = 0.55f;  // the flat, ridged seal at the top and bottom
    int columns = 40;           // enough for the seal's ridges
    int rows = 40;              // along the body and both seals, each seal at least two
};

/// A pillow-shaped foil pack: two puffy sides that meet at the edges, sealed by crimped strips at the ends.
/// Sub-mesh 0 is the front (towards -z), 1 the back.
MeshData Pack(const PackShape& shape = {});

struct PageShape {
    glm::vec2 size{6.3f, 8.8f};
    int columns = 24;
    int rows = 2;
};

/// A page hinged at its left edge (x = 0), spanning x 0 to width and centred on y. `bend` 0 lies flat facing -z,
/// 1 has turned it over onto the other side of the hinge, and between, it curls as a page does. Sub-mesh 0 is
/// the front, 1 the back. Rebuild it each frame into a dynamic mesh while it turns.
MeshData Page(const PageShape& shape, float bend);

}  // namespace MeshBuilder
