#pragma once

// Private to the physics module: the only header that sees Bullet.
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/world.h"

namespace Physics {

inline btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct Body::Native {
    std::unique_ptr<btCollisionShape> shape;
    btDefaultMotionState motion;
    std::unique_ptr<btRigidBody> body;
};

struct World::Native {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// Makes the Bullet shape for a collider, with margins small enough for thin cards.
std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape);

}  // namespace Physics
