#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

/// The scene's one directional light. By default a warm light from the upper left, over a cool ambient term, with
/// soft shadows fitted to the first `shadowDistance` units in front of the camera.
struct Light {
    glm::vec3 direction = glm::normalize(glm::vec3(0.45f, -0.8f, 0.4f));  // the way the light travels
    glm::vec3 color{1.f, 0.92f, 0.78f};
    float intensity = 0.75f;  // with the ambient term, a surface facing the light shows its colours as painted
    glm::vec3 ambient{0.4f, 0.37f, 0.5f};
    bool shadows = true;
    float shadowDistance = 40.f;
    float shadowStrength = 0.7f;  // 0 draws no shadow, 1 leaves only the ambient term
    int shadowResolution = 1024;

    bool operator==(const Light&) const = default;
};
