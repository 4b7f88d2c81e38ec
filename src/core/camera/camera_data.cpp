/*
 * Blends camera poses and writes them to an engine camera. The Lerp functions only compute a pose,
 * and the ApplyLerpedData pair passes the result to ApplyData. The blend starts from the given
 * poses, not from the camera's current one, so the same t gives the same view each time.
 */
#include "core/camera/camera_data.h"

#include "engine/render/scene_components.h"
#include "engine/scene/object.h"

namespace CameraDataExtensions {

namespace {

glm::vec3 Straight(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * t; }

glm::quat Turn(glm::quat from, glm::quat to, float t) {
    // A quaternion and its negative are the same turn; flipping the sign picks the shorter way and
    // keeps opposite values from cancelling out to zero before the normalisation.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void ApplyData(Camera& camera, const CameraData& data) { ApplyData(camera, data.Position, data.Rotation, data.FOV); }

void ApplyData(Camera& camera, glm::vec3 position, glm::quat rotation, float fov) {
    Transform& transform = camera.GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    camera.fieldOfView = fov;
}

CameraData Lerp(const CameraData& from, const CameraData& to, float t) {
    t = glm::clamp(t, 0.f, 1.f);
    return {Straight(from.Position, to.Position, t), Turn(from.Rotation, to.Rotation, t),
            from.FOV + (to.FOV - from.FOV) * t};
}

CameraData Lerp(const CameraData& from, const CameraData& to, float t, const Transform& midPoint) {
    t = glm::clamp(t, 0.f, 1.f);
    const glm::vec3 mid = midPoint.Position();
    const glm::quat midRotation = midPoint.Rotation();
    // Blending two blends gives a quadratic curve that is drawn towards the midpoint without
    // passing through it: from 0 to 0 with a midpoint at 4, t = 0.5 gives 2.
    return {Straight(Straight(from.Position, mid, t), Straight(mid, to.Position, t), t),
            Turn(Turn(from.Rotation, midRotation, t), Turn(midRotation, to.Rotation, t), t),
            from.FOV + (to.FOV - from.FOV) * t};
}

void ApplyLerpedData(Camera& camera, const CameraData& from, const CameraData& to, float t) {
    ApplyData(camera, Lerp(from, to, t));
}

void ApplyLerpedData(Camera& camera, const CameraData& from, const CameraData& to, float t, const Transform& midPoint) {
    ApplyData(camera, Lerp(from, to, t, midPoint));
}

}  // namespace CameraDataExtensions
