/*
 * Reduces an object's world corners to an axis-aligned box.
 */
#include "modes/trophy_road/ui/scroll_view_bounds.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace TrophyRoad::UI::ScrollBounds {

Box Of(const Object& object, float padding) {
    const auto corners = object.transform.WorldCorners();
    // Seeded with a real corner, since a box started at zero would always reach to the origin.
    Box box{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& corner : corners) {
        box.min = glm::min(box.min, glm::vec2(corner));
        box.max = glm::max(box.max, glm::vec2(corner));
    }
    box.min -= glm::vec2(padding);
    box.max += glm::vec2(padding);
    return box;
}

}  // namespace TrophyRoad::UI::ScrollBounds
