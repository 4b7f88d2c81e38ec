/*
 * Hands out mesh renderers queued for early preparation, turns a camera's settings and place into
 * view data, and converts between screen pixels and world space. The conversions and the aspect
 * ratio measure the same surface, the camera's target if it has one and the screen otherwise, so
 * they agree with each other. Camera lookup works from the static list that enabling and disabling
 * cameras maintains.
 */
#include "engine/render/scene_components.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/render_target.h"
#include "engine/scene/object.h"

void MeshRenderer::Prepare() { _prepared.emplace_back(this); }

MeshRenderer* MeshRenderer::NextPrepared() {
    while (!_prepared.empty()) {
        MeshRenderer* next = _prepared.front().Get();
        // Popped before the check, so gone renderers leave the queue too; one asked for twice is
        // handed out twice.
        _prepared.pop_front();
        if (next) return next;
    }
    return nullptr;
}

float Camera::Aspect() const {
    const glm::vec2 size = target ? glm::vec2(target->Size()) : glm::vec2(Screen::Size());
    return size.y > 0 ? size.x / size.y : 1.f;
}

CameraView Camera::View() const {
    const Transform& transform = GetTransform();
    CameraView view;
    // The camera's own scale never stretches what it sees.
    glm::mat4 pose = glm::mat4_cast(transform.Rotation());
    pose[3] = glm::vec4(transform.Position(), 1);
    view.worldToCamera = glm::inverse(pose);
    view.orthographic = orthographic;
    view.fieldOfView = fieldOfView;
    view.orthographicSize = orthographicSize;
    view.nearClip = nearClip;
    view.farClip = farClip;
    view.clearColor = clearColor;
    view.cullingMask = cullingMask;
    view.target = target;
    view.renderScale = renderScale;
    return view;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec2 size = target ? glm::vec2(target->Size()) : glm::vec2(Screen::Size());
    const CameraView view = View();
    const glm::mat4 clipToWorld = glm::inverse(view.Projection(Aspect()) * view.worldToCamera);
    // Pixels 0 to size become -1 to 1: on a surface 800 wide, x = 600 gives 0.5. Unprojecting the
    // point at both clip depths serves perspective and orthographic cameras alike, and puts the
    // ray's origin on the near plane rather than at the camera.
    const glm::vec2 ndc = screen / size * 2.f - 1.f;
    const glm::vec4 nearPoint = clipToWorld * glm::vec4(ndc, -1, 1);
    const glm::vec4 farPoint = clipToWorld * glm::vec4(ndc, 1, 1);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec2 size = target ? glm::vec2(target->Size()) : glm::vec2(Screen::Size());
    const CameraView view = View();
    const glm::vec4 camera = view.worldToCamera * glm::vec4(world, 1);
    const glm::vec4 clip = view.Projection(Aspect()) * camera;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc + 1.f) * 0.5f * size, camera.z};
}

std::vector<Camera*> Camera::InDepthOrder() {
    std::vector<std::pair<int, size_t>> order;
    // The index breaks ties, so cameras of equal depth keep the order they were enabled in: depths
    // 1, 0, 0 come out as indices 1, 2, 0.
    for (size_t i = 0; i < _all.size(); ++i) order.emplace_back(_all[i]->depth, i);
    std::ranges::sort(order);
    std::vector<Camera*> cameras;
    for (const auto& [depth, index] : order) cameras.push_back(_all[index]);
    return cameras;
}

Camera* Camera::Main() {
    for (Camera* camera : InDepthOrder())
        if (camera->main) return camera;
    return nullptr;
}
