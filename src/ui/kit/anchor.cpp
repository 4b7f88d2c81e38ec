/*
 * Turns an anchor into the numbers of a rectangle's layout. Place looks up the anchor's frame and
 * writes it with the size and offset, and Rect does the same for a child it has just added.
 * Positions are fractions of the parent with y growing upwards, so the top is 1.
 */
#include "ui/kit/anchor.h"

#include "engine/scene/object.h"

namespace Kit {

namespace {

// `min` and `max` are points in the parent, `pivot` a point in the rectangle itself. Where min and
// max agree on an axis the size is fixed; where they differ the rectangle stretches with its
// parent.
struct Frame {
    glm::vec2 min, max, pivot;
};

Frame FrameOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft: return {{0, 1}, {0, 1}, {0, 1}};
        case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
        case Anchor::TopRight: return {{1, 1}, {1, 1}, {1, 1}};
        case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
        case Anchor::Centre: return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
        case Anchor::BottomLeft: return {{0, 0}, {0, 0}, {0, 0}};
        case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
        case Anchor::BottomRight: return {{1, 0}, {1, 0}, {1, 0}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}, {0.5f, 1}};
        case Anchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}, {0.5f, 0}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}, {0, 0.5f}};
        case Anchor::StretchCentre: return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}, {1, 0.5f}};
        case Anchor::Stretch: return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
    }
    // Only a value outside the enumeration gets here, and it is placed like Centre.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

}  // namespace

void Place(RectLayout& layout, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    const Frame frame = FrameOf(anchor);
    layout.anchorMin = frame.min;
    layout.anchorMax = frame.max;
    layout.pivot = frame.pivot;
    layout.sizeDelta = size;
    // The offset moves the pivot away from the anchor, so under TopRight {-20, -20} brings the
    // corner 20 in from both edges.
    layout.anchoredPosition = offset;
}

Object& Rect(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    Object& object = parent.AddChild(std::move(name));
    Place(object.transform.MakeRect(), anchor, size, offset);
    return object;
}

}  // namespace Kit
