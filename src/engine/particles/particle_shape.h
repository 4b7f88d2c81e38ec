#pragma once

#include "engine/particles/particle_settings.h"

class ParticleRandom;

/// Draws where a new particle starts and the unit direction it flies in, in the system's own space.
class ShapeSampler {
public:
    struct Start {
        glm::vec3 position;
        glm::vec3 direction;
    };

    explicit ShapeSampler(const ParticleShape& shape);

    Start Sample(ParticleRandom& random) const;

private:
    Start SampleUnplaced(ParticleRandom& random) const;
    float RadiusIn(float outerShare, ParticleRandom& random, int dimensions) const;

    ParticleShape _shape;
    glm::mat3 _rotation;
};
