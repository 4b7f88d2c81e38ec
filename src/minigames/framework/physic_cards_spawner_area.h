#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/component.h"

class Object;

/// Scatters physical cards over a circle around its object, at random heights and tilts, each pushed through its
/// own face towards the table, so they settle as a loose pile. Its transform gives the axes of the tilts. The draws
/// come from the game's one generator in a fixed order, so a seed repeats a pile.
class PhysicCardsSpawnerArea : public Component {
public:
    float spawnRadius = 20;
    float spawnForce = 0;
    float spawnRandomRotationForward = 360;
    float spawnRandomRotationRight = 360;

    /// Places each object and pushes its rigid body, in order; an object without one is only placed.
    void SpawnCards(const std::vector<Object*>& objects) const;
    /// A point over the circle, up to half the radius above it.
    glm::vec3 RandomSpawnPos() const;
    /// A random tilt; `rotated` tells that the card lies upside down.
    glm::quat RandomSpawnRotation(bool& rotated) const;
};
