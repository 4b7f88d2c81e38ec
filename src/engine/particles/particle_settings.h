#pragma once

// The authored description of a particle effect, as plain data that authored files fill field by field; a
// `ParticleSystem` simulates it.

#include <vector>

#include "engine/animation/curve.h"
#include "engine/particles/gradient.h"

class ParticleRandom;

/// A number drawn anew for each particle, uniformly between `min` and `max`; equal ends make a constant.
struct FloatRange {
    float min = 0.f;
    float max = 0.f;

    static FloatRange Constant(float value) { return {value, value}; }
    float Pick(ParticleRandom& random) const;
};

/// A colour drawn for each particle (straight alpha, 0 to 1): a random blend between two colours or, when
/// `gradient` has keys, a random point of it (a `Gradient::Palette` makes that one of a few colours).
struct ColourRange {
    glm::vec4 min{1.f};
    glm::vec4 max{1.f};
    Gradient gradient;

    static ColourRange Constant(glm::vec4 colour) { return {colour, colour}; }
    glm::vec4 Pick(ParticleRandom& random) const;
};

enum class EmitterShape { Point, Sphere, Hemisphere, Cone, Box, CircleEdge };

/// Where particles start and which way they fly. Point, Sphere and Hemisphere throw them outwards; the hemisphere,
/// the cone and the box aim along the shape's +z, the cone spreading by `angle` degrees towards its rim; a circle
/// edge lies in the x-y plane and throws outwards along its radius. `radiusThickness` is the share of the radius
/// that emits, from the surface in: 0 emits from the surface only, 1 from the whole volume. `arc` (degrees) limits
/// the circle edge. `scale` stretches the shape (a ring around a tall card), then `rotation` (Euler degrees,
/// applied z, x, y) and `position` place it in the system.
struct ParticleShape {
    EmitterShape type = EmitterShape::Cone;
    float radius = 1.f;
    float radiusThickness = 1.f;
    float angle = 25.f;
    float arc = 360.f;
    glm::vec3 boxSize{1.f};
    glm::vec3 position{0.f};
    glm::vec3 rotation{0.f};
    glm::vec3 scale{1.f};
};

/// `count` particles at `time` seconds into each cycle of the emitter, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0.f;
    int minCount = 30;
    int maxCount = 30;
    int cycles = 1;
    float interval = 0.01f;
};

/// Local particles move with the system's object; world particles stay where they were emitted.
enum class SimulationSpace { Local, World };

/// How the renderer blends a system's quads: over what lies behind, or added to it (glows, sparks).
enum class ParticleBlend { Alpha, Additive };

/// The authored description of a particle effect. Times are seconds, angles degrees, distances in the system's
/// space. An empty curve or gradient leaves its quantity unchanged over a particle's life.
struct ParticleSettings {
    float duration = 5.f;
    bool looping = true;
    bool prewarm = false;  // a looping system starts as if it had already run one cycle
    bool playOnAwake = true;
    FloatRange startDelay;
    int maxParticles = 200;

    FloatRange startLifetime = FloatRange::Constant(5.f);
    FloatRange startSpeed = FloatRange::Constant(5.f);
    FloatRange startSize = FloatRange::Constant(1.f);
    FloatRange startAspect = FloatRange::Constant(1.f);  // height over width
    FloatRange startRotation;
    ColourRange startColour;
    float gravityModifier = 0.f;  // times 9.81 units/s² downwards, in world space
    SimulationSpace simulationSpace = SimulationSpace::Local;

    float rateOverTime = 10.f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    glm::vec3 velocityOverLifetime{0.f};  // added to each particle's own velocity, in the simulation space
    float drag = 0.f;                     // the share of velocity lost per second, continuously
    Curve sizeOverLifetime;               // a factor over normalised age
    Gradient colourOverLifetime;          // a factor over normalised age
    FloatRange rotationOverLifetime;      // spin, degrees per second
    FloatRange flipRate;                  // turns a second about the particle's own x axis, as fluttering paper does

    int tilesX = 1;  // the texture as a sheet of tiles, read left to right from the top row
    int tilesY = 1;
    bool randomStartTile = false;
    float tileCycles = 0.f;  // times the sheet is played through over a particle's life

    ParticleBlend blend = ParticleBlend::Alpha;
};
