#pragma once

#include <glm/glm.hpp>
#include <string>

class Camera;
class Object;

/// The pose that a game state flies the main camera to by `id`, as the scenes hold it: an object "<id> Camera" with a
/// camera that is not the main one and the virtual camera that names the pose. The camera is the pose's own.
Camera& AddCameraPose(const std::string& id, glm::vec3 position, Object* parent = nullptr);

/// The same under a game's table, `offset` from it and looking at `target`.
Camera& AddCameraPose(Object& table, const std::string& id, glm::vec3 offset, glm::vec3 target);
