/*
 * Builds the settings for two one-shot effects, a confetti burst and a ring of sparkles. Both emit
 * through two timed bursts with no steady rate, and both leave playOnAwake off, so the caller has
 * to start them. The settings carry no texture; the matching ParticleArt picture is set on the
 * emitter separately.
 */
#include "engine/particles/particle_presets.h"

#include <array>

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xF0428A gives about (0.94, 0.26,
// 0.54, 1).
glm::vec4 Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
            static_cast<float>(hex & 0xFF) / 255.f, 1.f};
}

}  // namespace

namespace ParticlePresets {

ParticleSettings Confetti() {
    const std::array festive{Rgb(0xF0428A), Rgb(0xFFD23F), Rgb(0x3BA7FF), Rgb(0x5ECB4A),
                             Rgb(0xFF8F24), Rgb(0x7A55D6), Rgb(0xF0FAFF)};
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.playOnAwake = false;
    // Leaves room for both bursts at their largest, 110 + 40 = 150; raise it along with the
    // counts.
    s.maxParticles = 160;
    s.startLifetime = {2.5f, 3.5f};
    s.startSpeed = {24.f, 72.f};
    s.startSize = {0.3f, 0.5f};
    s.startAspect = {0.45f, 0.7f};
    s.startRotation = {0.f, 360.f};
    // Flat bands make a pick from the ramp one of the listed colours rather than a mixture of
    // neighbours.
    s.startColour.gradient = Gradient::Palette(festive);
    s.gravityModifier = 1.2f;
    s.simulationSpace = SimulationSpace::World;
    s.rateOverTime = 0.f;
    s.bursts = {{.time = 0.f, .minCount = 90, .maxCount = 110}, {.time = 0.12f, .minCount = 30, .maxCount = 40}};
    s.shape = {.type = EmitterShape::Cone,
               .radius = 1.5f,
               .angle = 55.f,
               .position = {0.f, -1.f, -0.5f},
               .rotation = {-90.f, 0.f, 0.f}};
    s.drag = 5.f;
    // Starts at 0.6, reaches 1 at a tenth of the life, holds until 0.85 and shrinks to 0 at the
    // end.
    s.sizeOverLifetime = {.keys = {{0.f, 0.6f, 4.f, 4.f}, {0.1f, 1.f, 0.f, 0.f}, {0.85f, 1.f}, {1.f, 0.f}}};
    s.colourOverLifetime = {
        .keys = {{0.f, glm::vec4(1.f)}, {0.8f, glm::vec4(1.f)}, {1.f, glm::vec4(1.f, 1.f, 1.f, 0.f)}}};
    s.rotationOverLifetime = {-240.f, 240.f};
    s.flipRate = {0.8f, 2.2f};
    // Must match the two tiles that ParticleArt::Confetti paints side by side, the strip and the
    // dot.
    s.tilesX = 2;
    s.randomStartTile = true;
    return s;
}

ParticleSettings SparkleRing() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.looping = false;
    s.playOnAwake = false;
    // The bursts add up to 30 at most (18 + 12), well within this limit.
    s.maxParticles = 48;
    s.startLifetime = {0.7f, 1.2f};
    s.startSpeed = {1.5f, 4.f};
    s.startSize = {0.8f, 1.7f};
    s.startRotation = {-15.f, 15.f};
    s.startColour = {Rgb(0xFFFFFF), Rgb(0xFFE14F)};
    s.simulationSpace = SimulationSpace::Local;
    s.rateOverTime = 0.f;
    // Equal bounds fix the first burst at 18; the second varies from 10 to 12.
    s.bursts = {{.time = 0.f, .minCount = 18, .maxCount = 18}, {.time = 0.15f, .minCount = 10, .maxCount = 12}};
    s.shape = {.type = EmitterShape::CircleEdge, .radius = 4.6f, .scale = {0.95f, 1.3f, 1.f}};
    s.drag = 2.5f;
    s.sizeOverLifetime = {.keys = {{0.f, 0.f, 6.f, 6.f}, {0.25f, 1.f, 0.f, 0.f}, {1.f, 0.f, -1.5f, -1.5f}}};
    // Colour stays white throughout and alpha alone falls, from 1 at 0.6 of the life to 0 at its
    // end.
    s.colourOverLifetime = {
        .keys = {{0.f, glm::vec4(1.f)}, {0.6f, glm::vec4(1.f)}, {1.f, glm::vec4(1.f, 1.f, 1.f, 0.f)}}};
    s.rotationOverLifetime = {-60.f, 60.f};
    s.blend = ParticleBlend::Additive;
    return s;
}

}  // namespace ParticlePresets
