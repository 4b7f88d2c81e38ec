/*
 * Builds the scene that camera tests share: one main camera, one manager bound to it, and poses
 * added on demand. Since x and field of view both follow from the order of the AddPose calls, a
 * test can tell from the main camera alone which pose it stands at.
 */
#pragma once

#include <map>
#include <string>

#include "core/camera/camera_manager.h"
#include "core/camera/virtual_camera.h"
#include "engine/render/scene_components.h"
#include "support/world_fixture.h"

/// A main camera, the camera manager and pose markers placed along x, one unit apart, with fields of view 40, 41, ...
class CameraTest : public WorldTest {
protected:
    Camera* main = nullptr;
    CameraManager* cameras = nullptr;
    std::map<std::string, VirtualCamera*> poses;

    void SetUp() override {
        main = &Object::Create("Main Camera").Add<Camera>();
        world.Build([&] {
            cameras = &Object::Create("Cameras").Add<CameraManager>();
            cameras->mainCamera = main;
        });
    }

    VirtualCamera& AddPose(const std::string& identifier, bool middleStage = false) {
        Object& object = Object::Create(identifier + " Pose");
        // The count is read before the new pose is stored, so the first pose gets x = 0 and field
        // of view 40, the second x = 1 and 41.
        const float place = static_cast<float>(poses.size());
        object.transform.SetPosition({place, 0, -10});
        object.Add<Camera>().fieldOfView = 40 + place;
        world.Build([&] {
            VirtualCamera& pose = object.Add<VirtualCamera>();
            // Set inside the Build block, so the pose has its identifier by the time the manager
            // registers it.
            pose.identifier = identifier;
            pose.isMiddleStage = middleStage;
        });
        VirtualCamera& pose = *object.Get<VirtualCamera>();
        poses[identifier] = &pose;
        return pose;
    }

    float CameraX() const { return main->GetTransform().Position().x; }
};
