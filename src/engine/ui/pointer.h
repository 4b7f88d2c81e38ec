#pragma once

#include <glm/glm.hpp>

class Object;

/// What the UI tells a control about the pointer. Positions are screen pixels, origin at the bottom left.
struct PointerData {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};
    Object* pressed = nullptr;  // the object that took the press
    bool dragging = false;
};

/// A component receives the pointer events it has a handler for; the event goes to the first object, from the one
/// hit upwards, that handles it.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerData& pointer) = 0;
};

struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerData& pointer) = 0;
};

/// A press and a release on the same control without a drag in between.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerData& pointer) = 0;
};

/// A press that moved past the drag threshold. Drags go to the first dragging handler above the pressed object, so a
/// scroll view drags even when the press began on a button inside it (which then gets no click).
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerData& pointer) = 0;
    virtual void OnDrag(const PointerData& pointer) = 0;
    virtual void OnEndDrag(const PointerData& pointer) = 0;
};
