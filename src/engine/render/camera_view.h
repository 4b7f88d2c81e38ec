#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>

class RenderTarget;

/// What one camera sees and where it draws it, in the game's left-handed space: x right, y up, the camera looking
/// along its +z. Plain data, rebuilt by whoever owns the camera each frame.
struct CameraView {
    glm::mat4 worldToCamera{1.f};
    bool orthographic = false;
    float fieldOfView = 30.f;      // vertical, degrees
    float orthographicSize = 5.f;  // half the visible height, world units
    float nearClip = 0.3f;
    float farClip = 1000.f;
    glm::vec4 viewport{0.f, 0.f, 1.f, 1.f};  // x, y, width, height as fractions of the target, from the bottom left
    std::optional<glm::vec4> clearColor;     // nothing keeps what is there
    bool clearDepth = true;
    std::uint32_t cullingMask = ~0u;  // bit n draws layer n
    RenderTarget* target = nullptr;   // nothing draws to the screen
    float renderScale = 1.f;          // the 3D pass's resolution, as a fraction; the output stays sharp

    glm::mat4 Projection(float aspect) const;
    glm::vec3 Position() const;
    glm::vec3 Forward() const;

    /// A view from `eye` towards `target`.
    static glm::mat4 LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0.f, 1.f, 0.f});

    /// The vertical field of view that shows `horizontalDegrees` across at the aspect (width / height).
    static float VerticalFieldOfView(float horizontalDegrees, float aspect);
};
