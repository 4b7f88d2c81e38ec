/*
 * Turns rectangles with texture coordinates into flat lists of triangle vertices, three to a
 * triangle, keeping no state between calls. Quad, Sliced and the straight fills all end in
 * AddQuad, which writes two triangles for each rectangle. A partial radial fill instead builds a
 * fan round the centre, placing its vertices with At. Positions and uvs are always cut by the same
 * rule side by side, and an image with nothing to show gives an empty list.
 */
#include "engine/render/sprite_geometry.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace SpriteGeometry {
namespace {

void AddQuad(std::vector<SpriteVertex>& out, const SpriteRect& r) {
    const SpriteVertex a{r.min, r.uvMin}, b{{r.max.x, r.min.y}, {r.uvMax.x, r.uvMin.y}}, c{r.max, r.uvMax},
        d{{r.min.x, r.max.y}, {r.uvMin.x, r.uvMax.y}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

/// The vertex at a point given in the rectangle's own 0-to-1 square.
SpriteVertex At(const SpriteRect& r, glm::vec2 t) { return {glm::mix(r.min, r.max, t), glm::mix(r.uvMin, r.uvMax, t)}; }

// The rim is walked in the direction of the sweep, so a clockwise fill winds its triangles the
// opposite way to AddQuad's.
std::vector<SpriteVertex> Radial(const SpriteRect& rect, const Fill& fill) {
    // Work on the square from -1 to 1, so a quarter of the amount is a quarter of the picture whatever its shape.
    const float starts[] = {-glm::half_pi<float>(), 0.f, glm::half_pi<float>(), glm::pi<float>()};
    // Indexed by the order of FillOrigin (Bottom, Right, Top, Left), so reordering that enum
    // breaks this table.
    const float start = starts[int(fill.origin)];
    const float sweep = glm::two_pi<float>() * glm::clamp(fill.amount, 0.f, 1.f) * (fill.clockwise ? -1.f : 1.f);
    const auto onSquare = [](float angle) {
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        return direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // The square's corners sit at odd multiples of 45 degrees; the rim runs through those the sweep passes.
    std::vector<std::pair<float, glm::vec2>> passed;
    // Starts lie between -90 and 180 degrees and a sweep is at most a full turn, so these corners,
    // from -675 to 765 degrees, cover every case.
    for (int k = -8; k <= 8; ++k) {
        const float corner = glm::quarter_pi<float>() + float(k) * glm::half_pi<float>();
        const float along = (corner - start) * (sweep < 0.f ? -1.f : 1.f);
        // From Top, clockwise, with amount 0.25, the sweep runs from 90 to 0 degrees and passes
        // only the corner at 45. The rim is then (0, 1), (1, 1), (1, 0): two triangles covering
        // the top right quarter.
        if (along > 0.f && along < std::abs(sweep)) passed.emplace_back(along, onSquare(corner));
    }
    std::ranges::sort(passed, {}, &std::pair<float, glm::vec2>::first);
    std::vector<glm::vec2> rim{onSquare(start)};
    for (const auto& [along, point] : passed) rim.push_back(point);
    rim.push_back(onSquare(start + sweep));

    std::vector<SpriteVertex> out;
    const SpriteVertex centre = At(rect, {0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < rim.size(); ++i)
        out.insert(out.end(), {centre, At(rect, rim[i] * 0.5f + 0.5f), At(rect, rim[i + 1] * 0.5f + 0.5f)});
    return out;
}

}  // namespace

std::vector<SpriteVertex> Quad(const SpriteRect& rect) {
    std::vector<SpriteVertex> out;
    AddQuad(out, rect);
    return out;
}

std::vector<SpriteVertex> Sliced(const SpriteRect& rect, const NineSlice& slice) {
    const glm::vec2 size = glm::abs(rect.max - rect.min);
    glm::vec4 border = slice.border;
    const glm::vec2 needed{border.x + border.z, border.y + border.w};
    // Each axis shrinks on its own: borders of 20 and 40 in a width of 30 need 60, so they halve
    // to 10 and 20. The tiny floor avoids dividing by zero when there is no border.
    const glm::vec2 shrink = glm::min(glm::vec2(1.f), size / glm::max(needed, glm::vec2(1e-6f)));
    border *= glm::vec4(shrink, shrink);

    const float xs[] = {rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
    const float us[] = {rect.uvMin.x, rect.uvMin.x + slice.uvBorder.x, rect.uvMax.x - slice.uvBorder.z, rect.uvMax.x};
    const float vs[] = {rect.uvMin.y, rect.uvMin.y + slice.uvBorder.y, rect.uvMax.y - slice.uvBorder.w, rect.uvMax.y};
    std::vector<SpriteVertex> out;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // A cell without width or height adds nothing; with no borders at all, only the middle
            // quad is left.
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
            AddQuad(out, {{xs[column], ys[row]},
                          {xs[column + 1], ys[row + 1]},
                          {us[column], vs[row]},
                          {us[column + 1], vs[row + 1]}});
        }
    return out;
}

std::vector<SpriteVertex> Filled(const SpriteRect& rect, const Fill& fill) {
    const float amount = glm::clamp(fill.amount, 0.f, 1.f);
    if (amount <= 0.f) return {};
    if (fill.method == FillMethod::Radial360) return amount >= 1.f ? Quad(rect) : Radial(rect, fill);

    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    // An origin that doesn't belong to the axis counts as Left or Bottom.
    const bool fromFar = fill.origin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    SpriteRect part = rect;
    if (fromFar) {
        // Filling 0.25 from the Right over x 0 to 100 moves the near edge to 75, and a uv range of
        // 0 to 1 to 0.75.
        part.min[axis] = glm::mix(rect.max[axis], rect.min[axis], amount);
        part.uvMin[axis] = glm::mix(rect.uvMax[axis], rect.uvMin[axis], amount);
    } else {
        part.max[axis] = glm::mix(rect.min[axis], rect.max[axis], amount);
        part.uvMax[axis] = glm::mix(rect.uvMin[axis], rect.uvMax[axis], amount);
    }
    return Quad(part);
}

}  // namespace SpriteGeometry
