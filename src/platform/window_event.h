#pragma once

#include <glm/vec2.hpp>
#include <string>

/// One thing the window saw since the last poll, in the game's own terms: pointer positions are in drawable pixels
/// with the origin at the bottom left, keys carry a lower-case name ("escape", "space", "a", "f1"), sizes are drawable
/// pixels. Nothing here depends on the windowing library.
struct WindowEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, Resized, FocusGained, FocusLost, Quit };

    Type type = Type::Quit;
    glm::vec2 position{0.f};  // PointerDown, PointerMove, PointerUp
    std::string key;          // KeyDown
    glm::ivec2 size{0};       // Resized
};
