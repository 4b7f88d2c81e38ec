#include "core/services/device/horizontal_fov.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera_view.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

void HorizontalFOV::Awake() { _cam = GetObject().Get<Camera>(); }

void HorizontalFOV::SetFov(const HorizontalFOV& other) {
    SetFov(other.horizontalfov, other.minVerticalFov, other.maxVerticalFov);
}

void HorizontalFOV::SetFov(float horizontalFov, float minVertical, float maxVertical) {
    horizontalfov = horizontalFov;
    minVerticalFov = minVertical;
    maxVerticalFov = maxVertical;
}

void HorizontalFOV::SetParameters(float& horizontalFov, float& minVertical, float& maxVertical) const {
    horizontalFov = horizontalfov;
    minVertical = minVerticalFov;
    maxVertical = maxVerticalFov;
}

float HorizontalFOV::WantedVerticalFov(float aspect) const {
    return std::clamp(CameraView::VerticalFieldOfView(horizontalfov, aspect), minVerticalFov, maxVerticalFov);
}

void HorizontalFOV::LateUpdate() {
    if (!_cam || Screen::Height() <= 0) return;
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float wanted = WantedVerticalFov(aspect);
    const float fraction = std::clamp(Time::DeltaTime() * 10.f, 0.f, 1.f);
    _cam->fieldOfView += (wanted - _cam->fieldOfView) * fraction;
}
