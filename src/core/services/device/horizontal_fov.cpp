/*
 * Keeps a camera's horizontal view steady across screen shapes by changing its vertical field of
 * view. `WantedVerticalFov` works out the target within the limits, and `LateUpdate` eases the
 * camera towards it. `KeepReferenceFraming` adds the component to a lens and sets the first value
 * directly, so the view does not start with a slide.
 */
#include "core/services/device/horizontal_fov.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera_view.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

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
    // The minimum must not be above the maximum, as `std::clamp` requires.
    return std::clamp(CameraView::VerticalFieldOfView(horizontalfov, aspect), minVerticalFov, maxVerticalFov);
}

HorizontalFOV& HorizontalFOV::KeepReferenceFraming(Camera& lens, float verticalFov) {
    constexpr float ReferenceAspect = Canvas::ReferenceResolution.x / Canvas::ReferenceResolution.y;
    // The reference's width in degrees, from its height: the same relation read the other way round.
    auto& fov = lens.GetObject().Add<HorizontalFOV>();
    // The given angle is also the lower limit: screens wider than the reference keep it, while
    // narrower ones open up, to 90 degrees at most.
    fov.SetFov(CameraView::VerticalFieldOfView(verticalFov, 1 / ReferenceAspect), verticalFov, 90);
    lens.fieldOfView = verticalFov;
    if (Screen::Height() > 0)
        lens.fieldOfView =
            fov.WantedVerticalFov(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
    return fov;
}

void HorizontalFOV::LateUpdate() {
    // A height of 0 would make the aspect a division by zero.
    if (!_cam || Screen::Height() <= 0) return;
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float wanted = WantedVerticalFov(aspect);
    // At 60 fps each frame covers a sixth of the gap, so from 60 towards 66 it moves 1 degree. The
    // clamp makes a frame of 0.1 s or longer land on the target instead of passing it.
    const float fraction = std::clamp(Time::DeltaTime() * 10.f, 0.f, 1.f);
    _cam->fieldOfView += (wanted - _cam->fieldOfView) * fraction;
}
