#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

/// One pointer, mouse or finger, and the keys, as the game polls them. Positions are screen pixels, origin at the
/// bottom left. The platform (or the pilot) queues events; at the start of each frame's input pass they are taken in
/// order, so a press and a release within one frame are both seen: `PointerWentDown` and `PointerWentUp` are then
/// true together. A full-screen ad suspends the polled pointer; the UI keeps its own events.
class Input {
public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up };
        Kind kind;
        glm::vec2 position;
    };

    static bool PointerWentDown() { return !_suspended && _wentDown; }
    static bool PointerHeld() { return !_suspended && _held; }
    static bool PointerWentUp() { return !_suspended && _wentUp; }
    static glm::vec2 PointerPosition() { return _position; }
    static bool KeyWentDown(std::string_view key);

    static void SetSuspended(bool suspended) { _suspended = suspended; }
    static bool Suspended() { return _suspended; }

    static void QueuePointer(PointerEvent::Kind kind, glm::vec2 position);
    static void QueueKey(std::string key);
    /// Takes this frame's queued events; called once a frame by the world's input pass.
    static void BeginFrame();
    /// The pointer events of this frame, in order, for the UI.
    static const std::vector<PointerEvent>& FrameEvents() { return _frameEvents; }
    static void Reset();

private:
    static inline std::vector<PointerEvent> _queued, _frameEvents;
    static inline std::vector<std::string> _queuedKeys, _frameKeys;
    static inline glm::vec2 _position{0.f};
    static inline bool _wentDown = false, _held = false, _wentUp = false, _suspended = false;
};

/// The screen the game draws on: its size in pixels and the part of it that no notch or rounded corner covers.
class Screen {
public:
    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static glm::ivec2 Size() { return _size; }
    /// In pixels, origin at the bottom left.
    static glm::vec4 SafeArea() { return _safeArea; }
    static void SetSize(glm::ivec2 size, glm::vec4 safeArea);
    static void SetSize(glm::ivec2 size) { SetSize(size, glm::vec4(0, 0, size.x, size.y)); }

private:
    static inline glm::ivec2 _size{1080, 2340};
    static inline glm::vec4 _safeArea{0, 0, 1080, 2340};
};
