/*
 * Aims the object along the pointer's ray each frame, and leaves it as it is while there is no
 * main camera.
 */
#include "core/services/device/look_at_mouse.h"

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"

void LookAtMouse::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    Transform& transform = GetTransform();
    // Only the offset's direction decides the facing; 2 units from the camera, the offset is 10
    // times the ray direction.
    const float distance = 5.f * glm::distance(camera->GetTransform().Position(), transform.Position());
    transform.LookAt(transform.Position() + ray.direction * distance);
}
