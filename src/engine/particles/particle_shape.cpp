/*
 * Draws the start point and unit direction of one particle from a shape's settings. The
 * constructor folds the three Euler angles into one matrix, so a sample needs no trigonometry for
 * placing. `Sample` first draws in the bare shape, centred on the origin and facing +z, then
 * applies scale, rotation and position in that order. The sampler keeps its own copy of the shape
 * and does not change afterwards; only the generator passed in advances.
 */
#include "engine/particles/particle_shape.h"

#include <cmath>
#include <numbers>

#include "engine/particles/particle_random.h"

namespace {

// Expects one of the three unit axes, told apart by the component that is not zero. GLM fills
// matrices column by column: 90 degrees about z has the first column (0, 1, 0), so +x turns to +y.
glm::mat3 Rotation(float degrees, glm::vec3 axis) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    if (axis.x != 0.f) return {1, 0, 0, 0, c, s, 0, -s, c};
    if (axis.y != 0.f) return {c, 0, -s, 0, 1, 0, s, 0, c};
    return {c, s, 0, -s, c, 0, 0, 0, 1};
}

}  // namespace

ShapeSampler::ShapeSampler(const ParticleShape& shape) : _shape(shape) {
    const glm::vec3 r = shape.rotation;
    // The rightmost factor acts first, which gives the order z, x, y.
    _rotation = Rotation(r.y, {0, 1, 0}) * Rotation(r.x, {1, 0, 0}) * Rotation(r.z, {0, 0, 1});
}

ShapeSampler::Start ShapeSampler::Sample(ParticleRandom& random) const {
    const Start start = SampleUnplaced(random);
    // The direction stretches with the shape, then returns to unit length so that scale does not
    // change the speed: (0.6, 0.8, 0) under scale (1, 2, 1) becomes about (0.35, 0.94, 0). A scale
    // that flattens it to nothing keeps the unscaled direction.
    const glm::vec3 stretched = start.direction * _shape.scale;
    const float length = glm::length(stretched);
    const glm::vec3 direction = length > 0.f ? stretched / length : start.direction;
    return {_rotation * (start.position * _shape.scale) + _shape.position, _rotation * direction};
}

// A radius drawn so that points fill the emitting shell evenly, in a disc (2) or a ball (3).
float ShapeSampler::RadiusIn(float outerShare, ParticleRandom& random, int dimensions) const {
    const float inner = 1.f - std::clamp(outerShare, 0.f, 1.f);
    // The draw is uniform in area or volume, and the root turns it back into a radius. In a disc,
    // a share of 0.5 gives an inner power of 0.25; a draw of 0.5 then gives u = 0.625 and 0.79 of
    // the radius.
    const float innerPower = dimensions == 3 ? inner * inner * inner : inner * inner;
    const float u = innerPower + (1.f - innerPower) * random.Value();
    return _shape.radius * (dimensions == 3 ? std::cbrt(u) : std::sqrt(u));
}

ShapeSampler::Start ShapeSampler::SampleUnplaced(ParticleRandom& random) const {
    switch (_shape.type) {
        case EmitterShape::Point: return {glm::vec3(0.f), random.OnUnitSphere()};
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            glm::vec3 direction = random.OnUnitSphere();
            if (_shape.type == EmitterShape::Hemisphere) direction.z = std::abs(direction.z);
            return {direction * RadiusIn(_shape.radiusThickness, random, 3), direction};
        }
        case EmitterShape::Cone: {
            const float around = random.Value() * 2.f * std::numbers::pi_v<float>;
            const glm::vec2 outward(std::cos(around), std::sin(around));
            // The distance from the axis, as a share of the radius, also sets the tilt: halfway
            // out in a cone of 25 degrees, a particle leans 12.5 degrees.
            const float share = RadiusIn(_shape.radiusThickness, random, 2) / std::max(_shape.radius, 1e-6f);
            // A cone of no radius still spreads: each particle takes its own share of the angle.
            const float spread = glm::radians(_shape.angle) * (_shape.radius > 0.f ? share : std::sqrt(random.Value()));
            const glm::vec3 direction(outward * std::sin(spread), std::cos(spread));
            return {glm::vec3(outward * share * _shape.radius, 0.f), direction};
        }
        case EmitterShape::Box: {
            const glm::vec3 u(random.Value(), random.Value(), random.Value());
            return {(u - 0.5f) * _shape.boxSize, {0.f, 0.f, 1.f}};
        }
        case EmitterShape::CircleEdge: {
            // The arc starts at +x and opens towards +y.
            const float angle = glm::radians(_shape.arc) * random.Value();
            const glm::vec3 outward(std::cos(angle), std::sin(angle), 0.f);
            return {outward * _shape.radius, outward};
        }
    }
    return {glm::vec3(0.f), {0.f, 0.f, 1.f}};
}
