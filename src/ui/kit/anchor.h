#pragma once

#include <glm/glm.hpp>
#include <string>

class Object;
struct RectLayout;

/// Where a rectangle sits in its parent: one of the nine points (the rectangle's own matching point is its pivot,
/// so `TopLeft` puts its top-left corner in the parent's), or stretched along an edge, across the middle, or over
/// the whole parent.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,     // full width, at the top
    StretchMiddle,  // full width, centred vertically
    StretchBottom,  // full width, at the bottom
    StretchLeft,    // full height, at the left
    StretchCentre,  // full height, centred horizontally
    StretchRight,   // full height, at the right
    Stretch,        // the whole parent
};

namespace Kit {

/// Sets a layout's anchors and pivot for `anchor`, then its size and offset. Along a stretched axis `size` is
/// added to the parent's span (0 fills it, -40 leaves 20 each side), as a layout's `sizeDelta` is.
void Place(RectLayout& layout, Anchor anchor, glm::vec2 size, glm::vec2 offset = {0, 0});
/// A new child of `parent` with a rectangle placed so.
Object& Rect(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

}  // namespace Kit
