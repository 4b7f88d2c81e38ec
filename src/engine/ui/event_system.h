#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"

class Canvas;
class Graphic;
class Object;
class Selectable;

/// Turns the frame's pointer events into UI events: finds the topmost graphic under the pointer (by canvas order,
/// then drawing order, within clipping masks and groups that block rays) and sends down, up, click and drag to the
/// handlers above it. It never consumes the polled pointer that the game reads through `Input`.
class EventSystem {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Object* object = nullptr;
    };

    /// The topmost graphic at a screen position on the screen canvases.
    static Hit Raycast(glm::vec2 screen);
    /// Whether `control` (or something below it) is what the pointer would hit at its own centre.
    static bool IsUncovered(const Object& control);
    /// A control's centre in screen pixels.
    static glm::vec2 ScreenCentre(const Object& control);

    /// Takes this frame's pointer events from `Input`; the world's input pass calls it.
    static void ProcessFrame();
    static void Reset();
    static bool IsPointerOverUi(glm::vec2 screen) { return Raycast(screen).graphic != nullptr; }
    static float DragThreshold();

private:
    static void Down(glm::vec2 position);
    static void Move(glm::vec2 position);
    static void Up(glm::vec2 position);

    static inline PointerData _pointer;
    static inline bool _pressed = false;
    static inline Ref<Object> _downTarget, _clickTarget, _dragTarget;
};
