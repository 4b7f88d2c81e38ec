#include "core/camera/virtual_camera.h"

#include "core/camera/camera_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "platform/log.h"

bool VirtualCamera::HasId(std::string_view id) const {
    return CameraManager::LowerCase(identifier) == CameraManager::LowerCase(id);
}

void VirtualCamera::Refresh() {
    const Transform& transform = GetTransform();
    _data = {transform.Position(), transform.Rotation(), _camera->fieldOfView};
}

void VirtualCamera::Awake() {
    _camera = GetObject().Get<Camera>();
    if (!_camera) _camera = &GetObject().Add<Camera>();
    _camera->main = false;
    _camera->SetEnabled(false);
    // Read at once: a cut made before the first frame would otherwise put the camera on an all-zero rotation.
    Refresh();
    if (isMiddleStage) return;
    if (CameraManager* manager = CameraManager::Instance())
        manager->RegisterCamera(identifier, *this);
    else
        Log::Error("The pose {} woke before the camera manager and is not registered", identifier);
}
