#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collision_layers.h"

/// A physics world stepped by the game's fixed update. Bodies are made here and owned by the caller. Nothing moves
/// between steps; callbacks run inside Step, after the bodies have moved. Not thread-safe: main thread only.
namespace Physics {

struct WorldSettings {
    glm::vec3 gravity{0, -50, 0};  ///< Strong, so that thin, light cards fall crisply.
    float fixedStep = 0.02f;
    int substeps = 4;  ///< Each step is solved in this many parts: thin cards need them to stack without jitter.
    /// Bodies move only in the x-y plane and turn only about z, for flat, two-dimensional scenes.
    bool lockedToPlane = false;

    static WorldSettings Plane() { return {.gravity = {0, -9.81f, 0}, .lockedToPlane = true}; }
};

struct RayHit {
    Body* body = nullptr;
    glm::vec3 point{};
    glm::vec3 normal{};
    float distance = 0;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const WorldSettings& Settings() const { return _settings; }
    float FixedStep() const { return _settings.fixedStep; }
    void SetGravity(glm::vec3 gravity);

    /// Changes to the matrix reach existing bodies at the next step or ray cast.
    CollisionLayers& Layers() { return _layers; }
    const CollisionLayers& Layers() const { return _layers; }

    /// Throws when the settings name an unknown layer or have no volume.
    std::unique_ptr<Body> CreateBody(const BodySettings& settings);

    /// Advances by `seconds` (normally FixedStep()) in the world's substeps, then reports contacts that began or
    /// ended. Forces added since the last step act during this one and are then cleared.
    void Step(float seconds);
    /// Runs `steps` fixed steps at once, as if that many fixed updates had passed.
    void Simulate(int steps);

    /// The nearest body on a layer in `mask` hit by the ray; a ray that starts inside a body does not hit it.
    std::optional<RayHit> RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask = AllLayers,
                                  bool hitTriggers = false) const;

    std::size_t BodyCount() const { return _bodies.size(); }

private:
    friend class Body;
    struct Native;
    struct Pair {
        std::uint32_t a, b;
        glm::vec3 point, normalOnB;
        bool operator==(const Pair& other) const { return a == other.a && b == other.b; }
    };

    void Forget(Body& body);
    void Refilter() const;
    void ReportContacts();
    std::vector<Pair> TouchingPairs() const;
    void Report(const Pair& pair, bool entered);

    WorldSettings _settings;
    CollisionLayers _layers;
    mutable std::uint64_t _filteredVersion = 0;
    std::unique_ptr<Native> _native;
    std::unordered_map<std::uint32_t, Body*> _bodies;
    std::uint32_t _nextId = 1;
    std::vector<Pair> _touching;
};

}  // namespace Physics
