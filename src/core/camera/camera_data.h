#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Camera;
class Transform;

/// A camera's pose: where it stands, where it looks and its vertical field of view in degrees, all in world space.
struct CameraData {
    glm::vec3 Position{0.f};
    glm::quat Rotation{1, 0, 0, 0};
    float FOV = 0;
};

/// Puts an engine camera on a pose, or between two.
namespace CameraDataExtensions {

void ApplyData(Camera& camera, const CameraData& data);
void ApplyData(Camera& camera, glm::vec3 position, glm::quat rotation, float fov);

/// The blend at t (clamped to 0..1): positions and fields of view straight, rotations the short way, normalised.
CameraData Lerp(const CameraData& from, const CameraData& to, float t);
/// The same along a curve bent towards `midPoint`'s position and rotation; the field of view still goes straight.
CameraData Lerp(const CameraData& from, const CameraData& to, float t, const Transform& midPoint);

void ApplyLerpedData(Camera& camera, const CameraData& from, const CameraData& to, float t);
void ApplyLerpedData(Camera& camera, const CameraData& from, const CameraData& to, float t, const Transform& midPoint);

}  // namespace CameraDataExtensions
