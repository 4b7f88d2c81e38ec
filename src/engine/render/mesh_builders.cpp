/*
 * Computes vertex positions, normals and uvs for a few parametric shapes and returns them as
 * MeshData, without touching GL. The flat shapes place their corners directly, the card joins two
 * fans and a rim around one shared outline, and the pack and page sample a curved surface on a
 * grid that AddGridTriangles connects. Corners may be listed in either order, since
 * MeshData::AddTriangle winds each triangle by the normal it is given. Where a shape has several
 * sub-meshes, the order of the EndSubMesh calls fixes their numbers.
 */
#include "engine/render/mesh_builders.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace MeshBuilder {
namespace {

constexpr glm::vec3 Towards{0.f, 0.f, -1.f};
constexpr glm::vec3 Away{0.f, 0.f, 1.f};

/// The outline of a rounded rectangle, counter-clockwise from the bottom of its right side.
std::vector<glm::vec2> RoundedOutline(glm::vec2 size, float radius, int segments) {
    // The corner arcs are centred on this inner rectangle, so the radius may be at most half the
    // shorter side.
    const glm::vec2 inner = size * 0.5f - radius;
    const glm::vec2 centres[] = {{inner.x, -inner.y}, {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}};
    std::vector<glm::vec2> outline;
    // Each corner gives segments + 1 points, 28 in all for 6 segments, and the straight sides
    // arise between one corner's last point and the next one's first. There must be at least one
    // segment, as the angle divides by it.
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= segments; ++step) {
            // Corner 0 sweeps from -90 to 0 degrees, and each later one starts where the last
            // stopped. Corner 1 at step 3 of 6 gives 90 * (1 - 1 + 0.5) = 45 degrees.
            const float angle = glm::half_pi<float>() * (float(corner) - 1.f + float(step) / float(segments));
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    return outline;
}

void AddFlatFace(MeshData& mesh, const std::vector<glm::vec2>& outline, glm::vec2 size, float z, glm::vec3 normal,
                 bool mirrorU) {
    const auto uv = [&](glm::vec2 point) {
        // Maps the shape's extent to 0 to 1: on a width of 6.3, x = -3.15 gives 0 and x = 3.15
        // gives 1, or the reverse when mirrored.
        glm::vec2 result = point / size + 0.5f;
        if (mirrorU) result.x = 1.f - result.x;
        return result;
    };
    const auto centre = mesh.AddVertex({0.f, 0.f, z}, normal, uv({0.f, 0.f}));
    const auto first = std::uint32_t(mesh.positions.size());
    for (const auto& point : outline) mesh.AddVertex({point, z}, normal, uv(point));
    const auto count = std::uint32_t(outline.size());
    // A fan around the centre, which works because the outline is convex. The modulo joins the
    // last point to the first.
    for (std::uint32_t i = 0; i < count; ++i) mesh.AddTriangle(centre, first + i, first + (i + 1) % count, normal);
    mesh.EndSubMesh();
}

void AddGridTriangles(MeshData& mesh, std::uint32_t first, int columns, int rows, glm::vec3 facing) {
    // Vertices must lie row by row from `first`, with columns + 1 in each: on a grid of 40
    // columns, row 1 starts at first + 41.
    const auto at = [&](int column, int row) { return first + std::uint32_t(row * (columns + 1) + column); };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto a = at(column, row), b = at(column + 1, row), c = at(column + 1, row + 1),
                       d = at(column, row + 1);
            // A `facing` without a z part stands for none given: each cell then winds by its first
            // corner's normal, which suits a curved sheet that no single direction fits.
            const glm::vec3 normal = facing.z == 0.f ? mesh.normals[a] : facing;
            mesh.AddTriangle(a, b, c, normal);
            mesh.AddTriangle(a, c, d, normal);
        }
}

}  // namespace

MeshData Quad(glm::vec2 size) {
    MeshData mesh;
    const glm::vec2 half = size * 0.5f;
    const auto a = mesh.AddVertex({-half.x, -half.y, 0.f}, Towards, {0.f, 0.f});
    const auto b = mesh.AddVertex({half.x, -half.y, 0.f}, Towards, {1.f, 0.f});
    const auto c = mesh.AddVertex({half.x, half.y, 0.f}, Towards, {1.f, 1.f});
    const auto d = mesh.AddVertex({-half.x, half.y, 0.f}, Towards, {0.f, 1.f});
    mesh.AddTriangle(a, b, c, Towards);
    mesh.AddTriangle(a, c, d, Towards);
    return mesh;
}

MeshData Box(glm::vec3 size) {
    MeshData mesh;
    const glm::vec3 half = size * 0.5f;
    // Each face: its normal and the two axes that run along its uvs, seen from outside.
    const glm::vec3 faces[6][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    // The faces share no vertices, because a corner has a different normal on each of the three
    // faces it belongs to; that makes 24 vertices for 8 corners.
    for (const auto& [normal, across, up] : faces) {
        std::uint32_t corners[4];
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            // Turns a uv of 0 or 1 into -1 or 1 along each axis. Corner 0 of the first face comes
            // to (-1, -1, -1) * half.
            const glm::vec2 sign = uvs[i] * 2.f - 1.f;
            corners[i] = mesh.AddVertex((normal + across * sign.x + up * sign.y) * half, normal, uvs[i]);
        }
        mesh.AddTriangle(corners[0], corners[1], corners[2], normal);
        mesh.AddTriangle(corners[0], corners[2], corners[3], normal);
    }
    return mesh;
}

MeshData Card(const CardShape& shape) {
    MeshData mesh;
    const auto outline = RoundedOutline(shape.size, shape.cornerRadius, shape.cornerSegments);
    const float half = shape.thickness * 0.5f;
    AddFlatFace(mesh, outline, shape.size, -half, Towards, false);
    AddFlatFace(mesh, outline, shape.size, half, Away, true);

    const auto count = std::uint32_t(outline.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const glm::vec2 point = outline[i], next = outline[(i + 1) % count];
        // The count is added before the 1 is taken off because these are unsigned: at i = 0 the
        // index must come to count - 1.
        const glm::vec2 previous = outline[(i + count - 1) % count];
        // The direction between both neighbours smooths the normal across the rim. They must not
        // coincide, or there is nothing to normalise; a corner radius above zero sees to that.
        const glm::vec2 along = glm::normalize(next - previous);
        // The direction turned a quarter to the right, which is outward on a counter-clockwise
        // outline: up the right side, (0, 1) gives (1, 0).
        const glm::vec3 outward{along.y, -along.x, 0.f};
        const glm::vec2 uv = point / shape.size + 0.5f;
        mesh.AddVertex({point, -half}, outward, uv);
        mesh.AddVertex({point, half}, outward, uv);
    }
    // The rim has vertices of its own, since its normals differ from the faces'. They come in
    // pairs, so point i has its front vertex at first + 2i and its back one right after.
    const auto first = std::uint32_t(mesh.positions.size()) - count * 2;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto a = first + i * 2, b = first + ((i + 1) % count) * 2;
        mesh.AddTriangle(a, b, b + 1, mesh.normals[a]);
        mesh.AddTriangle(a, b + 1, a + 1, mesh.normals[a]);
    }
    mesh.EndSubMesh();
    return mesh;
}

MeshData Pack(const PackShape& shape) {
    MeshData mesh;
    const glm::vec2 half = shape.size * 0.5f;
    const float bodyHalf = half.y - shape.crimpHeight;
    // How far a side stands off the middle plane at (x, y): a cushion, pinched to nothing at the sides and flat,
    // with shallow ridges, across the crimped seals.
    const auto height = [&](float x, float y) {
        // Clamped because the slope samples below reach slightly past the side, where the square
        // root further down would get a negative number. At the side itself the height is 0, so
        // the two halves meet there.
        const float across = std::max(0.f, 1.f - std::pow(std::abs(x) / half.x, 3.f));
        const float beyond = std::abs(y) - bodyHalf;
        if (beyond > 0.f) {
            // Ridges rise out of the body's edge and run across the seal, which closes at the very end.
            const float ridges =
                glm::smoothstep(0.f, 0.3f, beyond / shape.crimpHeight) * (0.5f + 0.5f * std::cos(x * 9.f));
            // Starts at across * 0.025, the height at which the body ends, so there is no step
            // between them, and falls to 0 at the pack's end. Halfway along the seal at x = 0 the
            // ridge term is 1, giving 0.075 * 0.5 = 0.0375.
            return across * (0.025f + 0.05f * ridges) * (1.f - beyond / shape.crimpHeight);
        }
        const float along = std::sqrt(std::max(0.f, 1.f - std::pow(std::abs(y) / bodyHalf, 4.f)));
        return across * 0.025f + shape.puff * std::sqrt(across) * along;
    };
    // Rows are spread evenly, unless that leaves a seal less than two: then each seal takes two and the body the
    // rest, so that a pack of few rows keeps its ridged seals.
    std::vector<float> rowY;
    // The default 40 rows put 40 * 0.55 / 10 = 2.2 rows in a seal and stay even. With 20 rows it
    // would be 1.1, so the split becomes 2 + 16 + 2.
    if (float(shape.rows) * shape.crimpHeight / shape.size.y >= 2.f) {
        for (int row = 0; row <= shape.rows; ++row)
            rowY.push_back(-half.y + shape.size.y * float(row) / float(shape.rows));
    } else {
        constexpr int SealRows = 2;
        // The body keeps at least two rows, so a request for 4 rows gives 6.
        const int bodyRows = std::max(2, shape.rows - 2 * SealRows);
        for (int row = 0; row < SealRows; ++row)
            rowY.push_back(-half.y + shape.crimpHeight * float(row) / float(SealRows));
        for (int row = 0; row < bodyRows; ++row)
            rowY.push_back(-bodyHalf + 2.f * bodyHalf * float(row) / float(bodyRows));
        // This loop includes both its ends, while the two before it stop short of the value the
        // next one starts with, so no row appears twice.
        for (int row = SealRows; row >= 0; --row)
            rowY.push_back(half.y - shape.crimpHeight * float(row) / float(SealRows));
    }
    // Counted from the list, because the total can differ from shape.rows.
    const int rows = int(rowY.size()) - 1;
    for (const float side : {-1.f, 1.f}) {
        const auto first = std::uint32_t(mesh.positions.size());
        for (const float y : rowY)
            for (int column = 0; column <= shape.columns; ++column) {
                const glm::vec2 uv{float(column) / float(shape.columns), (y + half.y) / shape.size.y};
                const glm::vec2 point{(uv.x * 2.f - 1.f) * half.x, y};
                const float step = 0.01f;
                // The slope is measured across a small step to either side, which stays finite at
                // the pack's sides, where the square root in the height rises infinitely steeply.
                const float slopeX = (height(point.x + step, point.y) - height(point.x - step, point.y)) / (2 * step);
                const float slopeY = (height(point.x, point.y + step) - height(point.x, point.y - step)) / (2 * step);
                const glm::vec3 normal = glm::normalize(glm::vec3(-slopeX, -slopeY, side));
                mesh.AddVertex({point, side * height(point.x, point.y)}, normal,
                               side < 0.f ? uv : glm::vec2(1.f - uv.x, uv.y));
            }
        AddGridTriangles(mesh, first, shape.columns, rows, {0.f, 0.f, 0.f});
        mesh.EndSubMesh();
    }
    return mesh;
}

MeshData Page(const PageShape& shape, float bend) {
    bend = glm::clamp(bend, 0.f, 1.f);
    const float turned = glm::pi<float>() * bend;
    const float curl = 1.2f * std::sin(turned);  // flat at rest and once over, curled between
    // The hinge end lags behind and the free edge runs ahead by half the curl each. At a bend of
    // 0.5 the page has turned 1.57 on average, from 0.97 at the hinge to 2.17 at the free edge.
    const auto angleAt = [&](float t) { return turned + curl * (t - 0.5f); };

    // Walk the page out from the hinge, each strip turned a little further than the last.
    std::vector<glm::vec3> spine(std::size_t(shape.columns) + 1);
    std::vector<glm::vec3> facing(spine.size());
    const float step = shape.size.x / float(shape.columns);
    glm::vec3 point{0.f};
    for (std::size_t column = 0; column < spine.size(); ++column) {
        const float t = float(column) / float(shape.columns);
        spine[column] = point;
        // At right angles to the page's direction (cos, 0, -sin) at the same angle: -z when flat,
        // +z once turned over.
        facing[column] = {-std::sin(angleAt(t)), 0.f, -std::cos(angleAt(t))};
        // Each strip runs at the angle of its middle and has the same length, so the page bends
        // without stretching: 24 strips of 0.2625 make up the width of 6.3.
        const float across = angleAt(t + 0.5f / float(shape.columns));
        point += step * glm::vec3(std::cos(across), 0.f, -std::sin(across));
    }

    MeshData mesh;
    // Both sides use the same positions with opposite normals, so back-face culling has to decide
    // which one shows.
    for (const float side : {1.f, -1.f}) {
        const auto first = std::uint32_t(mesh.positions.size());
        for (int row = 0; row <= shape.rows; ++row)
            for (int column = 0; column <= shape.columns; ++column) {
                const float u = float(column) / float(shape.columns), v = float(row) / float(shape.rows);
                const glm::vec3 position = spine[std::size_t(column)] + glm::vec3(0.f, (v - 0.5f) * shape.size.y, 0.f);
                mesh.AddVertex(position, side * facing[std::size_t(column)], {side > 0.f ? u : 1.f - u, v});
            }
        AddGridTriangles(mesh, first, shape.columns, shape.rows, {0.f, 0.f, 0.f});
        mesh.EndSubMesh();
    }
    return mesh;
}

}  // namespace MeshBuilder
