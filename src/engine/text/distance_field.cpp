#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace DistanceField {
namespace {

constexpr float Far = 1e20f;

// Exact squared distances along one line to the nearest feature (f = 0), after Felzenszwalb and Huttenlocher:
// the lower envelope of the parabolas rooted at each sample.
void Transform1d(int n, Scratch& s) {
    const float* f = s.line.data();
    float* d = s.result.data();
    float* z = s.hull.data();
    int* v = s.vertices.data();
    int k = 0;
    v[0] = 0;
    z[0] = -Far;
    z[1] = Far;
    for (int q = 1; q < n; ++q) {
        float sq = f[q] + float(q) * float(q);
        float cross = 0;
        while (true) {
            int p = v[k];
            cross = (sq - (f[p] + float(p) * float(p))) / float(2 * (q - p));
            if (cross > z[k] || k == 0) break;
            --k;
        }
        ++k;
        v[k] = q;
        z[k] = cross;
        z[k + 1] = Far;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < float(q)) ++k;
        float offset = float(q - v[k]);
        d[q] = offset * offset + f[v[k]];
    }
}

// A line that is all feature or has none stays as it is, which spares the padding around a glyph.
bool Settled(const float* line, int n) {
    return std::all_of(line, line + n, [&](float v) { return v == line[0]; }) && (line[0] == 0 || line[0] == Far);
}

void Transform2d(std::vector<float>& grid, int width, int height, Scratch& s) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) s.line[y] = grid[y * width + x];
        if (Settled(s.line.data(), height)) continue;
        Transform1d(height, s);
        for (int y = 0; y < height; ++y) grid[y * width + x] = s.result[y];
    }
    for (int y = 0; y < height; ++y) {
        if (Settled(grid.data() + y * width, width)) continue;
        std::copy_n(grid.begin() + y * width, width, s.line.begin());
        Transform1d(width, s);
        std::copy_n(s.result.begin(), width, grid.begin() + y * width);
    }
}

}  // namespace

void Make(const Bitmap& source, int oversample, float spread, std::vector<uint8_t>& out, Scratch& s) {
    const int w = source.width, h = source.height, count = w * h;
    s.toInside.assign(count, Far);
    s.toOutside.assign(count, Far);
    for (int i = 0; i < count; ++i) (source.coverage[i] >= 128 ? s.toInside : s.toOutside)[i] = 0;
    const int longest = std::max(w, h);
    s.line.resize(longest);
    s.result.resize(longest);
    s.hull.resize(longest + 1);
    s.vertices.resize(longest);
    Transform2d(s.toInside, w, h, s);
    Transform2d(s.toOutside, w, h, s);

    // The edge lies half a pixel beyond the last pixel centre on either side.
    auto signedDistance = [&](int i) {
        return s.toOutside[i] > 0 ? std::sqrt(s.toOutside[i]) - 0.5f : 0.5f - std::sqrt(s.toInside[i]);
    };

    const int fieldW = (w + oversample - 1) / oversample, fieldH = (h + oversample - 1) / oversample;
    out.resize(size_t(fieldW) * fieldH);
    const float toByte = 255.f / (2.f * spread * float(oversample));
    for (int fy = 0; fy < fieldH; ++fy) {
        for (int fx = 0; fx < fieldW; ++fx) {
            // Averaging the block gives the distance at its centre, since the field is nearly linear at this scale.
            float sum = 0;
            int taken = 0;
            for (int y = fy * oversample; y < std::min(h, (fy + 1) * oversample); ++y) {
                for (int x = fx * oversample; x < std::min(w, (fx + 1) * oversample); ++x, ++taken) {
                    sum += signedDistance(y * w + x);
                }
            }
            float value = 127.5f + sum / float(taken) * toByte;
            out[fy * fieldW + fx] = uint8_t(std::clamp(value + 0.5f, 0.f, 255.f));
        }
    }
}

}  // namespace DistanceField
