#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Turns a high-resolution coverage bitmap into a small signed distance field.
///
/// The source is `oversample` times finer than the field. A field pixel stores the distance from its centre to the
/// nearest edge, measured in field pixels, positive inside: byte = 255 * (0.5 + distance / (2 * spread)), clamped.
/// So 127.5 lies on the edge and 0 or 255 mean `spread` pixels or more away. Rows keep the source's order.
namespace DistanceField {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::span<const uint8_t> coverage;  // width * height, 0 to 255, row by row
};

/// Working memory, kept between calls so that making many glyphs does not allocate each time.
struct Scratch {
    std::vector<float> toInside, toOutside, line, result, hull;
    std::vector<int> vertices;
};

/// Writes a field of ceil(width / oversample) x ceil(height / oversample) pixels into `out`.
void Make(const Bitmap& source, int oversample, float spread, std::vector<uint8_t>& out, Scratch& scratch);

}  // namespace DistanceField
