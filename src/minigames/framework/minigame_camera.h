#pragma once

#include <glm/glm.hpp>
#include <vector>

class Object;

/// Frames a level's layout: moves a state's camera pose along its offset from the layout's centre until the cards,
/// with a margin, fill `screenShare` of the screen's height and all of its width, never further out than the offset
/// itself. A pose without a camera is taken to see 44 degrees. Nothing happens for no pose or no positions.
namespace MiniGameCamera {

void Frame(Object* cameraPose, const std::vector<glm::vec3>& positions, glm::vec3 offset, float screenShare);

/// Frames a box already measured: `halfSize` is its half width (x) and half depth (z) about `centre`, margins
/// included. For layouts whose pieces are not cards lying flat.
void Frame(Object& cameraPose, glm::vec3 centre, glm::vec2 halfSize, glm::vec3 offset, float screenShare);

}  // namespace MiniGameCamera
