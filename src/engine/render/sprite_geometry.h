#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

/// A corner of a 2D triangle: where it is on the canvas and where it reads its texture.
struct SpriteVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

/// A rectangle of the canvas and the part of its texture it shows.
struct SpriteRect {
    glm::vec2 min{0.f};
    glm::vec2 max{1.f};
    glm::vec2 uvMin{0.f};
    glm::vec2 uvMax{1.f};
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class FillOrigin { Bottom, Right, Top, Left };

/// How much of an image shows: Horizontal fills from the Left or Right, Vertical from the Bottom or Top, Radial360
/// sweeps round the centre starting from the middle of the origin's side.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.f;  // 0 to 1
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
};

/// Border widths of a nine-slice image, in the order left, bottom, right, top.
struct NineSlice {
    glm::vec4 border{0.f};    // canvas units
    glm::vec4 uvBorder{0.f};  // texture uvs
};

/// The triangles (three vertices each) that draw an image, as the sprite batcher emits them. Pure geometry.
namespace SpriteGeometry {

std::vector<SpriteVertex> Quad(const SpriteRect& rect);

/// Corners keep their size and the middle stretches; when the rectangle is smaller than its borders, they shrink
/// in proportion so the image never folds over.
std::vector<SpriteVertex> Sliced(const SpriteRect& rect, const NineSlice& slice);

/// Uvs follow positions, so the shown part of the image stays where it is in the full image.
std::vector<SpriteVertex> Filled(const SpriteRect& rect, const Fill& fill);

}  // namespace SpriteGeometry
