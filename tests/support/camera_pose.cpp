/*
 * Builds camera poses as scene objects. The table overload goes through the first one and then
 * just turns the result, so both give the same object, lens and identifier.
 */
#include "support/camera_pose.h"

#include "core/camera/virtual_camera.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"

Camera& AddCameraPose(const std::string& id, glm::vec3 position, Object* parent) {
    Object& pose = parent ? parent->AddChild(id + " Camera") : Object::Create(id + " Camera");
    pose.transform.SetPosition(position);
    auto& lens = pose.Add<Camera>();
    lens.main = false;
    pose.Add<VirtualCamera>().identifier = id;
    return lens;
}

Camera& AddCameraPose(Object& table, const std::string& id, glm::vec3 offset, glm::vec3 target) {
    // The offset is added as it stands: a turned table does not turn it.
    Camera& lens = AddCameraPose(id, table.transform.Position() + offset, &table);
    lens.GetObject().transform.LookAt(target);
    return lens;
}
