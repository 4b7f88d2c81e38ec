#include "minigames/framework/minigame_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/bounds.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/grid_pattern.h"

namespace MiniGameCamera {

void Frame(Object* cameraPose, const std::vector<glm::vec3>& positions, glm::vec3 offset, float screenShare) {
    if (!cameraPose || positions.empty()) return;
    const Bounds bounds = Bounds::Around(positions);
    const float halfWidth = bounds.Extents().x + GridPatternData::HalfCardWidth + 1.5f;
    const float halfDepth = bounds.Extents().z + GridPatternData::HalfCardDepth + 1.5f;
    Frame(*cameraPose, bounds.Center(), {halfWidth, halfDepth}, offset, screenShare);
}

void Frame(Object& cameraPose, glm::vec3 centre, glm::vec2 halfSize, glm::vec3 offset, float screenShare) {
    const auto* lens = cameraPose.Get<Camera>();
    const float slope = std::tan(glm::radians(lens ? lens->fieldOfView : 44.f) / 2);
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
    const float distance = std::max(halfSize.y / screenShare / slope, halfSize.x / (slope * aspect));
    const glm::vec3 at = centre + glm::normalize(offset) * std::min(distance, glm::length(offset));
    Tweens::Kill(cameraPose);
    Tweens::Move(cameraPose.transform, at, 0.6f).Ease(Ease::InOutSine);
}

}  // namespace MiniGameCamera
