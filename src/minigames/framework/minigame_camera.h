#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "minigames/framework/grid_pattern.h"

class Object;

/// Frames a level's layout: moves a state's camera pose along its offset from the layout's centre until the cards,
/// with a margin, fill `screenShare` of the screen's height and all of its width, never further out than the offset
/// itself. A pose without a camera is taken to see 44 degrees. Nothing happens for no pose or no positions.
namespace MiniGameCamera {

/// How a layout suits the screen: how far out the camera stands to frame it (the less, the larger its cards are
/// drawn), and how much of the room it is framed in it fills, the lesser of its width's and its depth's share (1 fills
/// both).
struct LayoutFit {
    float distance = 0, fill = 0;
};

void Frame(Object* cameraPose, const std::vector<glm::vec3>& positions, glm::vec3 offset, float screenShare);

/// How these positions suit the screen, framed as `Frame` frames them. For no positions, the offset's length and no
/// fill.
LayoutFit Fit(const Object* cameraPose, const std::vector<glm::vec3>& positions, glm::vec3 offset, float screenShare);

/// Frames a box already measured: `halfSize` is its half width (x) and half depth (z) about `centre`, margins
/// included. For layouts whose pieces are not cards lying flat.
void Frame(Object& cameraPose, glm::vec3 centre, glm::vec2 halfSize, glm::vec3 offset, float screenShare);

}  // namespace MiniGameCamera
