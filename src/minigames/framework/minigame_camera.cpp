/*
 * Works out the camera distance a layout needs and tweens the pose there. Card centres become a
 * half size with margins, that becomes one distance for the width and one for the depth, and the
 * larger, capped by the offset's length, wins. Fitting takes the same steps without moving
 * anything.
 */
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

namespace {

/// The cards' half width and half depth about their centre, margins included.
glm::vec2 HalfSize(const Bounds& bounds) {
    // Positions are card centres, so half a card is added before the margin.
    return {bounds.Extents().x + GridPatternData::HalfCardWidth + 1.5f,
            bounds.Extents().z + GridPatternData::HalfCardDepth + 1.5f};
}

/// How far out each of the box's half width and half depth needs the pose to stand: x for the width, y for the depth.
glm::vec2 Reach(const Object& cameraPose, glm::vec2 halfSize, float screenShare) {
    const auto* lens = cameraPose.Get<Camera>();
    const float slope = std::tan(glm::radians(lens ? lens->fieldOfView : 44.f) / 2);
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
    // Half the view's height is distance times slope, half its width that times the aspect. For
    // half sizes 6 and 8, 44 degrees, aspect 0.5 and share 0.8, the width needs about 29.7 and the
    // depth 24.8.
    return {halfSize.x / (slope * aspect), halfSize.y / screenShare / slope};
}

float Distance(const Object& cameraPose, glm::vec2 halfSize, glm::vec3 offset, float screenShare) {
    const glm::vec2 reach = Reach(cameraPose, halfSize, screenShare);
    return std::min(std::max(reach.x, reach.y), glm::length(offset));
}

}  // namespace

void Frame(Object* cameraPose, const std::vector<glm::vec3>& positions, glm::vec3 offset, float screenShare) {
    if (!cameraPose || positions.empty()) return;
    const Bounds bounds = Bounds::Around(positions);
    Frame(*cameraPose, bounds.Center(), HalfSize(bounds), offset, screenShare);
}

LayoutFit Fit(const Object* cameraPose, const std::vector<glm::vec3>& positions, glm::vec3 offset, float screenShare) {
    if (!cameraPose || positions.empty()) return {glm::length(offset), 0};
    const glm::vec2 halfSize = HalfSize(Bounds::Around(positions));
    const glm::vec2 reach = Reach(*cameraPose, halfSize, screenShare);
    // Uses the needs before the cap: 29.7 and 24.8 give a fill of about 0.83. The small floor
    // avoids dividing by zero.
    return {Distance(*cameraPose, halfSize, offset, screenShare),
            std::min(reach.x, reach.y) / std::max({reach.x, reach.y, 1e-4f})};
}

void Frame(Object& cameraPose, glm::vec3 centre, glm::vec2 halfSize, glm::vec3 offset, float screenShare) {
    const glm::vec3 at = centre + glm::normalize(offset) * Distance(cameraPose, halfSize, offset, screenShare);
    // A move left from an earlier framing would go on pulling the pose elsewhere.
    Tweens::Kill(cameraPose);
    Tweens::Move(cameraPose.transform, at, 0.6f).Ease(Ease::InOutSine);
}

}  // namespace MiniGameCamera
