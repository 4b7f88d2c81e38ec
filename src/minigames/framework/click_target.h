#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// Marks an object of the play field as something the pointer can press, and carries what the press does. Needs a
/// `Pickable` on the same object for its shape; it moves its object to the "Click Target" layer when it wakes.
/// `ClickManager` raises the events; listeners run in the order they were added.
class ClickTarget : public Component {
public:
    static constexpr const char* LayerName = "Click Target";

    /// The press begins on it (false), or the held pointer moves onto it (true).
    Event<bool> onMouseDown;
    /// The pointer is released over it.
    Event<> onMouseUp;
    /// The held pointer moves off it.
    Event<> onMouseExit;
    Event<> onDragStart;
    Event<> onDragEnd;

    /// The layer's index, added on first use.
    static int Layer();

protected:
    void Awake() override;
};
