/*
 * Evaluates a colour ramp by finding the two keys around a time and mixing them, and builds ramps
 * of flat bands from a colour list.
 */
#include "engine/particles/gradient.h"

#include <algorithm>
#include <cmath>

glm::vec4 Gradient::Evaluate(float time) const {
    if (keys.empty()) return glm::vec4(1.f);
    // Written as a negation so that NaN also takes the first colour.
    if (!(time > keys.front().time)) return keys.front().colour;
    if (time >= keys.back().time) return keys.back().colour;
    // Finds the first key strictly later than time, so where keys share a time the last of them
    // starts the next span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin() || next == keys.end()) return keys.back().colour;
    const auto& previous = *(next - 1);
    const float span = next->time - previous.time;
    return span > 0.f ? glm::mix(previous.colour, next->colour, (time - previous.time) / span) : next->colour;
}

Gradient Gradient::Palette(std::span<const glm::vec4> colours) {
    Gradient palette;
    const float band = colours.empty() ? 1.f : 1.f / static_cast<float>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        // The upper key sits just inside the band, so a pick at a band's edge never blends into its neighbour.
        const float start = static_cast<float>(i) * band;
        palette.keys.push_back({start, colours[i]});
        // With four colours the first band's keys lie at 0 and just under 0.25, and the second
        // band starts at 0.25.
        palette.keys.push_back({std::nextafter(start + band, start), colours[i]});
    }
    return palette;
}
