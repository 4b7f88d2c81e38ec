#pragma once

#include <string>
#include <string_view>

#include "core/camera/camera_data.h"
#include "engine/scene/component.h"

class Camera;

/// A camera pose placed in the scene: the pose of the game state named by `identifier` (the state's type name
/// without "State"), or, as a middle stage, a stop that transitions pass through. Its own camera component only
/// carries the field of view and never draws. On waking it registers with `CameraManager::Instance`, which must exist
/// by then; middle stages do not register. Its pose is refreshed every frame, so an animated marker moves the view.
class VirtualCamera : public Component {
public:
    bool isMiddleStage = false;
    std::string identifier;

    bool IsMiddleStage() const { return isMiddleStage; }
    /// The pose as of the last refresh: on waking, then every frame.
    CameraData Data() const { return _data; }
    Camera& GetCamera() const { return *_camera; }
    /// Whether `identifier` is `id`, ignoring case.
    bool HasId(std::string_view id) const;
    /// Reads the pose from the transform and the camera now.
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    Camera* _camera = nullptr;
    CameraData _data;
};
