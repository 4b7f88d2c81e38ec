/*
 * Gathers pointer and key events in queues and, once BeginFrame runs, hands them over as that
 * frame's events, which KeyWentDown and the polled pointer state answer from until the next call.
 */
#include "engine/input/input.h"

#include <algorithm>

bool Input::KeyWentDown(std::string_view key) { return std::ranges::find(_frameKeys, key) != _frameKeys.end(); }

void Input::QueuePointer(PointerEvent::Kind kind, glm::vec2 position) { _queued.push_back({kind, position}); }

void Input::QueueKey(std::string key) { _queuedKeys.push_back(std::move(key)); }

void Input::BeginFrame() {
    // The swap leaves last frame's events in the queue, so the clear has to follow it.
    _frameEvents.swap(_queued);
    _queued.clear();
    _frameKeys.swap(_queuedKeys);
    _queuedKeys.clear();
    _wentDown = _wentUp = false;
    for (const PointerEvent& event : _frameEvents) {
        _position = event.position;
        if (event.kind == PointerEvent::Kind::Down) {
            _wentDown = true;
            _held = true;
        } else if (event.kind == PointerEvent::Kind::Up) {
            _wentUp = true;
            _held = false;
        }
    }
}

void Input::Reset() {
    _queued.clear();
    _frameEvents.clear();
    _queuedKeys.clear();
    _frameKeys.clear();
    _position = glm::vec2(0.f);
    _wentDown = _held = _wentUp = _suspended = false;
}

void Screen::SetSize(glm::ivec2 size, glm::vec4 safeArea) {
    // A minimised window's 0 x 0 becomes 1 x 1, so dividing by the size stays defined.
    _size = glm::max(size, glm::ivec2(1));
    _safeArea = safeArea;
}
