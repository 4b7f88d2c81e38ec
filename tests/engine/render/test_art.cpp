/*
 * Builds test pictures in memory from signed distance functions: a shape gives the distance to its
 * edge in pixels, Paint turns that distance into coverage and blends a colour over what is already
 * there, and Drawn stacks three Paint calls into an outlined, shaded shape. Later calls cover
 * earlier ones, so the order of statements in a picture is its layer order. Wood, Vignette and
 * Glyphs skip Paint and compute their pixels directly. The PixelImage pictures have y running
 * down, while the glyph atlas has y running up.
 */
#include "engine/render/test_art.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <functional>

namespace TestArt {
namespace {

using Shape = std::function<float(glm::vec2)>;  // signed distance in pixels, negative inside

// Unpacks 0xRRGGBB, so 0xFF8000 gives about (1, 0.5, 0). Alpha is not multiplied into the colour,
// which is the straight form Paint expects.
glm::vec4 Hex(unsigned rgb, float alpha = 1.f) {
    return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
}

// Measures to a box shrunk by radius and takes radius off again, which rounds the corners. The
// rounding lies within half: centre 128 with half 106 spans 22 to 234 whatever the radius. That
// holds only while radius is no larger than the smaller half size.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    // The first term is the distance outside the shrunken box, the second the negative distance
    // inside it; at least one of them is zero at any point.
    return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::distance(p, centre) - radius; }

// A capsule: t marks the point of the line nearest to p, and clamping it gives the round ends. The
// points a and b must differ, because their squared distance is the divisor.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const float t = glm::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
    return glm::distance(p, a + t * (b - a)) - radius;
}

/// Lays a colour over the image where the shape is, smoothed over a pixel at its edge.
void Paint(PixelImage& image, const Shape& shape, const std::function<glm::vec4(glm::vec2)>& colour) {
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x) {
            // Sampling at pixel centres makes an edge on a whole coordinate sharp: the pixels
            // beside it lie at +0.5 and -0.5 and get cover 0 and 1.
            const glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            const float cover = glm::clamp(0.5f - shape(p), 0.f, 1.f);
            if (cover <= 0.f) continue;
            const glm::vec4 paint = colour(p);
            const glm::vec4 under = glm::vec4(image.At(x, y)) / 255.f;
            const float a = paint.a * cover;
            // Blends with straight alpha, so the weighted colours are divided by the resulting
            // alpha. Half-transparent paint on an empty pixel keeps its full colour with alpha 0.5
            // instead of turning darker. A result of alpha 0 would divide by zero and becomes
            // black.
            const float alpha = a + under.a * (1.f - a);
            const glm::vec3 rgb =
                alpha > 0.f ? (glm::vec3(paint) * a + glm::vec3(under) * under.a * (1.f - a)) / alpha : glm::vec3(0.f);
            // The clamp matters for colours scaled past 1, such as CardArt's brightened sky, which
            // would not fit a byte.
            image.Set(x, y, glm::u8vec4(glm::round(glm::clamp(glm::vec4(rgb, alpha), 0.f, 1.f) * 255.f)));
        }
}

void Paint(PixelImage& image, const Shape& shape, glm::vec4 colour) {
    Paint(image, shape, [colour](glm::vec2) { return colour; });
}

/// Paints a shape as the house style draws it: shade, the base shifted up and left, an ink outline.
void Drawn(PixelImage& image, const Shape& shape, glm::vec4 base, glm::vec4 shade, float outline = 4.f) {
    // Taking outline off the distance grows the shape by that many pixels. The shade then covers
    // the middle, leaving a ring of ink.
    Paint(image, [&](glm::vec2 p) { return shape(p) - outline; }, Hex(0x2B1238));
    Paint(image, shape, shade);
    // The larger of two distances is their overlap, here of the shape and its copy moved 6 left
    // and 8 up. The shade stays visible as a crescent at the lower right: on a circle of radius
    // 70, a point 68 below the centre is 2 inside the shape but about 6 outside the copy.
    Paint(image, [&](glm::vec2 p) { return std::max(shape(p), shape(p + glm::vec2(6.f, 8.f))); }, base);
}

}  // namespace

PixelImage CardArt(glm::vec4 sky, glm::vec4 ground, glm::vec4 body) {
    PixelImage image({256, 356});
    const float h = float(image.size.y);
    // A constant distance of -1 is inside everywhere, so this fills the whole image.
    Paint(image, [](glm::vec2) { return -1.f; }, [&](glm::vec2 p) { return glm::mix(sky * 1.15f, sky, p.y / h); });
    for (int ray = 0; ray < 9; ++ray) {
        // Nine steps of 0.7 radians end at 5.6, a little short of the full turn of 6.28, so the
        // rays are spread almost evenly. Their length of 400 reaches past the farthest corner,
        // about 243 away.
        const float angle = float(ray) * 0.7f;
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        Paint(
            image, [&](glm::vec2 p) { return Segment(p, {128, 150}, glm::vec2(128, 150) + direction * 400.f, 14.f); },
            glm::vec4(1, 1, 1, 0.12f));
    }
    // Both hills are circles centred below the image, with their tops at y = 230 and y = 280.
    // Scaling the whole vector scales alpha too, so with an opaque ground the back hill lets 15%
    // of the sky through.
    Paint(image, [&](glm::vec2 p) { return Circle(p, {60, 560}, 330.f); }, ground * 0.85f);
    Paint(image, [&](glm::vec2 p) { return Circle(p, {230, 600}, 320.f); }, ground);
    // Painted before the body, which reaches down to y = 260 and hides the upper part of this
    // shadow.
    Paint(image, [](glm::vec2 p) { return RoundedBox(p, {128, 262}, {52, 10}, 10); }, glm::vec4(0, 0, 0, 0.18f));

    const auto shade = glm::vec4(glm::vec3(body) * 0.78f, 1.f);
    Drawn(image, [](glm::vec2 p) { return Segment(p, {70, 128}, {92, 96}, 16.f); }, body, shade);
    Drawn(image, [](glm::vec2 p) { return Segment(p, {186, 128}, {164, 96}, 16.f); }, body, shade);
    Drawn(image, [](glm::vec2 p) { return Circle(p, {128, 190}, 70.f); }, body, shade);
    Paint(image, [](glm::vec2 p) { return Circle(p, {128, 215}, 42.f); }, Hex(0xFFF4DC));
    for (const float side : {-1.f, 1.f}) {
        // The eyes sit at x = 98 and x = 158. The highlights use the same offset on both, as if
        // lit from one side, while the cheeks are mirrored through side.
        const glm::vec2 eye{128 + side * 30, 172};
        Paint(image, [&](glm::vec2 p) { return Circle(p, eye, 15.f); }, Hex(0x2B1238));
        Paint(image, [&](glm::vec2 p) { return Circle(p, eye + glm::vec2(-5, -5), 5.f); }, Hex(0xFFFFFF));
        Paint(image, [&](glm::vec2 p) { return Circle(p, eye + glm::vec2(5, 6), 2.5f); }, Hex(0xFFFFFF));
        Paint(image, [&](glm::vec2 p) { return Circle(p, eye + glm::vec2(side * 16, 24), 9.f); }, Hex(0xFF6B8A, 0.6f));
    }
    Paint(image, [](glm::vec2 p) { return Segment(p, {120, 202}, {136, 202}, 3.f); }, Hex(0x2B1238));
    return image;
}

PixelImage CardFrame() {
    PixelImage image({256, 356});
    const glm::vec2 centre = glm::vec2(image.size) * 0.5f;
    const auto outer = [&](glm::vec2 p) { return RoundedBox(p, centre, centre - 1.f, 14.f); };
    const auto window = [&](glm::vec2 p) { return RoundedBox(p, {128, 142}, {106, 118}, 10.f); };
    // The larger of outer and the negated window cuts the window out of the card, so its pixels
    // stay as the new image had them. The fill is a grey going from white at the top to 0.75 at
    // the bottom.
    Paint(
        image, [&](glm::vec2 p) { return std::max(outer(p), -window(p)); },
        [&](glm::vec2 p) { return glm::vec4(glm::vec3(1.f - 0.25f * p.y / 356.f), 1.f); });
    Paint(image, [&](glm::vec2 p) { return std::abs(window(p)) - 2.5f; }, Hex(0x2B1238));
    // Shifting the distance by 3.5 before taking its absolute value keeps the 7-pixel line wholly
    // inside the card's edge; the window's 5-pixel line above is centred on its edge instead.
    Paint(image, [&](glm::vec2 p) { return std::abs(outer(p) + 3.5f) - 3.5f; }, Hex(0x2B1238));
    Paint(image, [](glm::vec2 p) { return RoundedBox(p, {128, 296}, {104, 22}, 12.f); }, Hex(0xFFF4DC));
    Paint(image, [](glm::vec2 p) { return RoundedBox(p, {100, 296}, {60, 5}, 5.f); }, Hex(0x2B1238, 0.75f));
    Drawn(image, [](glm::vec2 p) { return Circle(p, {212, 262}, 24.f); }, Hex(0xFFD23F), Hex(0xF09A1A), 3.f);
    Drawn(image, [](glm::vec2 p) { return Circle(p, {40, 36}, 18.f); }, Hex(0xFFF4DC), Hex(0xF3DDB4), 3.f);
    return image;
}

PixelImage CardBack() {
    PixelImage image({256, 356});
    const glm::vec2 centre = glm::vec2(image.size) * 0.5f;
    Paint(image, [](glm::vec2) { return -1.f; }, Hex(0x46297F));
    for (int row = -1; row < 12; ++row)
        for (int column = -1; column < 9; ++column) {
            // Odd rows move by half a column. In C++ -1 % 2 is -1, so row -1 moves left instead of
            // right, which lands on the same grid. Starting at -1 lets odd rows also reach the
            // left edge, with a diamond at x = -16.
            const glm::vec2 at{float(column) * 32.f + float(row % 2) * 16.f, float(row) * 32.f};
            Paint(
                image, [&](glm::vec2 p) { return std::abs(p.x - at.x) + std::abs(p.y - at.y) - 7.f; },
                Hex(0x7A55D6, 0.6f));
        }
    Paint(
        image, [&](glm::vec2 p) { return std::abs(RoundedBox(p, centre, centre - 14.f, 10.f)) - 4.f; }, Hex(0xFFD23F));
    Drawn(image, [&](glm::vec2 p) { return Circle(p, centre, 46.f); }, Hex(0xFFD23F), Hex(0xF09A1A));
    Paint(image, [&](glm::vec2 p) { return Circle(p, centre + glm::vec2(-3, -4), 24.f); }, Hex(0xFFF4DC, 0.9f));
    return image;
}

PixelImage Wood() {
    PixelImage image({256, 256});
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x) {
            const int plank = y / 64;
            // The inner sine bends the grain with y, and the terms in plank give each 64-pixel
            // plank its own phase, so the lines break at the seams.
            const float grain = 0.5f + 0.5f * std::sin(float(x) * 0.045f + std::sin(float(y) * 0.21f + plank) * 2.2f +
                                                       float(plank) * 1.7f);
            glm::vec4 colour = glm::mix(Hex(0xC9803F), Hex(0xB06A34), grain * 0.6f);
            if (y % 64 < 3) colour = Hex(0x8A4A2B);
            image.Set(x, y, glm::u8vec4(glm::round(colour * 255.f)));
        }
    return image;
}

// Four nested boxes, each corner ending within 39 pixels of the image's side. That keeps the
// curves inside the PanelBorder of 40, so slicing stretches only the 16 pixels in the middle.
PixelImage Panel() {
    PixelImage image({96, 96});
    const glm::vec2 centre{48, 48};
    Paint(image, [&](glm::vec2 p) { return RoundedBox(p, centre, {46, 46}, 36.f); }, Hex(0x2B1238));
    Paint(
        image, [&](glm::vec2 p) { return RoundedBox(p, centre, {43, 43}, 33.f); },
        [](glm::vec2 p) { return glm::mix(Hex(0xC9803F), Hex(0x8A4A2B), p.y / 96.f); });
    Paint(image, [&](glm::vec2 p) { return RoundedBox(p, centre, {31, 31}, 22.f); }, Hex(0x2B1238, 0.8f));
    Paint(image, [&](glm::vec2 p) { return RoundedBox(p, centre, {29, 29}, 20.f); }, Hex(0xFFF4DC));
    return image;
}

PixelImage Button() {
    PixelImage image({80, 80});
    Paint(image, [](glm::vec2 p) { return RoundedBox(p, {40, 40}, {38, 38}, 28.f); }, Hex(0x2B1238));
    // The lip ends at y = 76 and the face painted over it at y = 68, so 8 pixels of dark green
    // show below.
    Paint(image, [](glm::vec2 p) { return RoundedBox(p, {40, 44}, {34, 32}, 24.f); }, Hex(0x238A3C));
    Paint(
        image, [](glm::vec2 p) { return RoundedBox(p, {40, 38}, {34, 30}, 24.f); },
        [](glm::vec2 p) { return glm::mix(Hex(0x7BE06A), Hex(0x43C43F), p.y / 70.f); });
    Paint(image, [](glm::vec2 p) { return RoundedBox(p, {40, 20}, {28, 8}, 8.f); }, Hex(0xFFFFFF, 0.3f));
    return image;
}

PixelImage Disc() {
    PixelImage image({128, 128});
    // A radius of 62 in a half size of 64 leaves a clear margin for the smoothed rim.
    Paint(image, [](glm::vec2 p) { return Circle(p, {64, 64}, 62.f); }, Hex(0xFFFFFF));
    return image;
}

PixelImage Vignette() {
    PixelImage image({64, 128});
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x) {
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / glm::vec2(image.size) * 2.f - 1.f;
            // Squeezing y by 0.8 darkens the sides more than the top and bottom: the middle of a
            // side is at length 1 and gets 0.5, the middle of the top at 0.8 gets about 0.19.
            const float dark = glm::smoothstep(0.55f, 1.45f, glm::length(p * glm::vec2(1.f, 0.8f)));
            image.Set(x, y, glm::u8vec4(27, 16, 64, std::uint8_t(std::round(dark * 0.85f * 255.f))));
        }
    return image;
}

GlyphAtlas Glyphs() {
    const std::string letters = GlyphLetters;
    const float c = float(GlyphCell);
    const float stroke = 6.f;
    // Each letter is strokes round (distance to segments or a ring), in a cell with y up.
    const std::function<float(glm::vec2)> shapes[] = {
        [&](glm::vec2 p) {
            return std::min({Segment(p, {20, 12}, {20, 52}, stroke), Segment(p, {20, 52}, {44, 52}, stroke),
                             Segment(p, {20, 34}, {38, 34}, stroke)});
        },
        [&](glm::vec2 p) { return std::abs(glm::distance(p, {32, 32}) - 17.f) - stroke; },
        [&](glm::vec2 p) { return Segment(p, {32, 12}, {32, 52}, stroke); },
        [&](glm::vec2 p) {
            return std::min(Segment(p, {22, 12}, {22, 52}, stroke), Segment(p, {22, 12}, {44, 12}, stroke));
        },
    };
    GlyphAtlas atlas{{GlyphCell * int(letters.size()), GlyphCell}, {}};
    atlas.texels.resize(std::size_t(atlas.size.x) * atlas.size.y);
    for (int y = 0; y < atlas.size.y; ++y)
        for (int x = 0; x < atlas.size.x; ++x) {
            // The cell number indexes shapes directly, so shapes must follow the order of
            // GlyphLetters and hold an entry for each letter; a longer alphabet alone would read
            // past the array.
            const int letter = x / GlyphCell;
            const glm::vec2 p{float(x % GlyphCell) + 0.5f, float(y) + 0.5f};
            const float distance = shapes[letter](p * (c / c));
            // The byte falls from 1 at GlyphSpread pixels inside to 0 as far outside. A stroke is
            // only 6 deep, so its middle reaches 0.5 + 6/16 = 0.875.
            const float value = glm::clamp(0.5f - distance / (2.f * GlyphSpread), 0.f, 1.f);
            atlas.texels[std::size_t(y) * atlas.size.x + x] = std::uint8_t(std::round(value * 255.f));
        }
    return atlas;
}

}  // namespace TestArt
