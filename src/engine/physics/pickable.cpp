/*
 * Turns a Pickable into a world-space box and finds the nearest one a ray meets by testing the
 * whole enabled list.
 */
#include "engine/physics/pickable.h"

#include "engine/scene/object.h"

Physics::OrientedBox Pickable::WorldBox() const {
    const Transform& transform = GetTransform();
    // A mirrored scale must not give negative extents: size 6.3 at scale -2 gives 6.3.
    return {.centre = transform.TransformPoint(centre),
            .rotation = transform.Rotation(),
            .halfExtents = glm::abs(size * transform.LossyScale()) * 0.5f};
}

namespace Picking {

std::optional<PickHit> Raycast(const Physics::Ray& ray, Physics::LayerMask mask, float maxDistance) {
    std::optional<PickHit> nearest;
    for (Pickable* pickable : Pickable::All()) {
        const int layer = pickable->GetObject().layer;
        if (layer < 0 || layer >= 32 || !((mask >> layer) & 1)) continue;
        const auto hit = Physics::RayBox(ray, pickable->WorldBox(), maxDistance);
        // On a tie the earlier entry in the list stays.
        if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
        nearest = PickHit{pickable, hit->point, hit->distance};
    }
    return nearest;
}

}  // namespace Picking
