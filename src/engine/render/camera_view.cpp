/*
 * Derives projection, position and direction from a camera's plain data, using GLM's left-handed
 * functions.
 */
#include "engine/render/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

glm::mat4 CameraView::Projection(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoLH(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// The inverse is camera to world: column 3 holds the camera's origin, and column 2, used by
// Forward, its +z axis.
glm::vec3 CameraView::Position() const { return glm::vec3(glm::inverse(worldToCamera)[3]); }

glm::vec3 CameraView::Forward() const { return glm::normalize(glm::vec3(glm::inverse(worldToCamera)[2])); }

glm::mat4 CameraView::LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) { return glm::lookAtLH(eye, target, up); }

float CameraView::VerticalFieldOfView(float horizontalDegrees, float aspect) {
    // 90 degrees across at aspect 2: tan 45° / 2 = 0.5, giving about 53.1.
    return glm::degrees(2.f * std::atan(std::tan(glm::radians(horizontalDegrees) * 0.5f) / aspect));
}
