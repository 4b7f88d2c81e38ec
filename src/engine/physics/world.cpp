/*
 * Wraps a Bullet world whose bodies belong to the callers and are listed here by id. Step
 * refreshes the collision filters, runs the substeps, then compares the touching pairs with those
 * of the step before to tell bodies what began or ended. Callbacks can destroy bodies, so contacts
 * are kept as ids. Layer changes are noticed by a version number, checked before a step, a ray
 * cast or a new body.
 */
#include "engine/physics/world.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/bullet_native.h"

namespace Physics {
namespace {

// Manifold points linger a little before they break; only these count as touching.
constexpr float TouchDistance = 0.005f;

// A bouncy ball on a dead table should still bounce, so surfaces keep the livelier bounciness.
btScalar LivelierBounce(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet's default multiplies the two: 0.8 against 0 would give 0, where the maximum gives
    // 0.8.
    return std::max(a->getRestitution(), b->getRestitution());
}

// Skips layers outside the mask, and triggers unless asked for them.
struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to, LayerMask mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), _hitTriggers(hitTriggers) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = static_cast<int>(mask);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!_hitTriggers && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        // Only the body's group is tested, not its own mask, so the layer matrix has no say in ray
        // casts: group 4 passes mask 6 and fails mask 3.
        return (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0;
    }

    bool _hitTriggers;
};

Body* Owner(const btCollisionObject* object) { return static_cast<Body*>(object->getUserPointer()); }

}  // namespace

World::World(WorldSettings settings) : _settings(settings), _native(std::make_unique<Native>()) {
    if (!(_settings.fixedStep > 0) || _settings.substeps < 1)
        throw std::invalid_argument("A physics world needs a positive step and at least one substep");
    // This hook is one global for the whole process, not a setting of this world.
    gCalculateCombinedRestitutionCallback = &LivelierBounce;
    SetGravity(_settings.gravity);
    _filteredVersion = _layers.Version();
}

World::~World() {
    for (auto& [id, body] : _bodies) {
        _native->world.removeRigidBody(body->_native->body.get());
        // A body can outlive the world, since its caller owns it, and must not keep a pointer to
        // it.
        body->_world = nullptr;
    }
}

void World::SetGravity(glm::vec3 gravity) {
    _settings.gravity = gravity;
    _native->world.setGravity(ToBullet(gravity));
    // Bullet's setGravity passes over sleeping bodies, so dynamic ones are set here too, and woken
    // to feel the change.
    for (auto& [id, body] : _bodies) {
        if (body->Type() == BodyType::Dynamic) body->_native->body->setGravity(ToBullet(gravity));
        body->WakeUp();
    }
}

std::unique_ptr<Body> World::CreateBody(const BodySettings& settings) {
    Refilter();
    const std::uint32_t id = _nextId++;
    std::unique_ptr<Body> body(new Body(*this, id, settings));
    _bodies.emplace(id, body.get());
    return body;
}

// Pairs with this body stay in _touching until the next step. Report then no longer finds its id,
// so the other body gets no exit callback.
void World::Forget(Body& body) {
    _native->world.removeRigidBody(body._native->body.get());
    _bodies.erase(body._id);
}

void World::Step(float seconds) {
    if (!(seconds > 0)) return;
    Refilter();
    const float substep = seconds / static_cast<float>(_settings.substeps);
    // Bullet carries leftover time between calls. With 0.02 s in 4 parts, rounding may make one
    // call run 3 substeps and the next 5; the limit of 5 lets it catch up.
    _native->world.stepSimulation(seconds, _settings.substeps + 1, substep);
    ReportContacts();
}

void World::Simulate(int steps) {
    for (int i = 0; i < steps; ++i) Step(_settings.fixedStep);
}

std::optional<RayHit> World::RayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                     bool hitTriggers) const {
    const float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
    Refilter();
    // The cap keeps the end point finite: an infinite distance times a zero direction component
    // would be NaN.
    const glm::vec3 end = origin + direction / length * std::min(maxDistance, 1e6f);
    NearestHit nearest(ToBullet(origin), ToBullet(end), mask, hitTriggers);
    _native->world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    const glm::vec3 point = FromBullet(nearest.m_hitPointWorld);
    return RayHit{.body = Owner(nearest.m_collisionObject),
                  .point = point,
                  .normal = glm::normalize(FromBullet(nearest.m_hitNormalWorld)),
                  .distance = glm::distance(origin, point)};
}

// Bullet takes a body's group and mask when it is added, so a changed matrix means removing and
// adding each one. _touching is left alone, so a pair still in contact after the next step is not
// reported again.
void World::Refilter() const {
    if (_filteredVersion == _layers.Version()) return;
    _filteredVersion = _layers.Version();
    for (auto& [id, body] : _bodies) {
        _native->world.removeRigidBody(body->_native->body.get());
        body->Rejoin();
    }
}

std::vector<World::Pair> World::TouchingPairs() const {
    std::vector<Pair> pairs;
    auto& dispatcher = _native->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > TouchDistance) continue;
            std::uint32_t a = Owner(manifold->getBody0())->_id;
            std::uint32_t b = Owner(manifold->getBody1())->_id;
            glm::vec3 normalOnB = FromBullet(point.m_normalWorldOnB);
            // Bullet may name the bodies in either order; lower id first lets a pair match from
            // step to step. Bodies 7 and 3 become a = 3, b = 7, with the normal turned to match.
            if (a > b) {
                std::swap(a, b);
                normalOnB = -normalOnB;
            }
            pairs.push_back({a, b, FromBullet(point.getPositionWorldOnB()), normalOnB});
            break;
        }
    }
    return pairs;
}

void World::ReportContacts() {
    std::vector<Pair> now = TouchingPairs();
    std::vector<std::pair<Pair, bool>> changes;
    // Pairs compare by ids alone, so a moved contact point is no change. Going from {1-2, 2-3} to
    // {2-3, 3-4}, 3-4 enters and 1-2 exits with its last known point.
    for (const auto& pair : now)
        if (std::ranges::find(_touching, pair) == _touching.end()) changes.emplace_back(pair, true);
    for (const auto& pair : _touching)
        if (std::ranges::find(now, pair) == now.end()) changes.emplace_back(pair, false);
    _touching = std::move(now);
    // Callbacks may destroy bodies, so each report finds its bodies again.
    for (const auto& [pair, entered] : changes) Report(pair, entered);
}

void World::Report(const Pair& pair, bool entered) {
    auto call = [&](std::uint32_t self, std::uint32_t other, glm::vec3 normal) {
        const auto me = _bodies.find(self);
        const auto them = _bodies.find(other);
        if (me == _bodies.end() || them == _bodies.end()) return;
        Body& body = *me->second;
        const bool trigger = body.IsTrigger() || them->second->IsTrigger();
        auto& callback = trigger ? (entered ? body.OnTriggerEnter : body.OnTriggerExit)
                                 : (entered ? body.OnCollisionEnter : body.OnCollisionExit);
        if (!callback) return;
        const Contact contact{.other = them->second,
                              .point = pair.point,
                              .normal = normal,
                              .relativeVelocity = body.LinearVelocity() - them->second->LinearVelocity()};
        const auto keep = callback;  // the callback may replace itself
        keep(contact);
    };
    // The normal on b points from b towards a.
    call(pair.a, pair.b, pair.normalOnB);
    // The bodies are looked up again here, so if the first callback destroyed either one, this
    // side is not called.
    call(pair.b, pair.a, -pair.normalOnB);
}

}  // namespace Physics
