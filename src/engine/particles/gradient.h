#pragma once

// Colour ramps over a normalised time, for particles' colours over their lives and their start colours.

#include <span>
#include <vector>

struct GradientKey {
    float time = 0.f;
    glm::vec4 colour{1.f};
};

/// A colour ramp over [0, 1] with straight alpha, blended linearly between keys sorted by time and held beyond
/// the ends. An empty gradient is opaque white everywhere. Evaluation allocates nothing.
struct Gradient {
    std::vector<GradientKey> keys;

    glm::vec4 Evaluate(float time) const;

    /// Equal bands of flat colour, one for each of `colours`, with hard edges between them.
    static Gradient Palette(std::span<const glm::vec4> colours);
};
