/*
 * Runs a routine that each frame turns the pointer's offset from where it was pressed into a tilt
 * of this object. `_isMouseDown` remembers the last frame's state, which tells a press and a
 * release from a hold.
 */
#include "packs/binder/card_rotator.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"

void CardRotator::StartRotation() {
    if (IsRunning()) return;
    _rotationCo = StartRoutine(RotationUpdate());
}

// Also kills the levelling tween, so the card stays at whatever tilt it has.
void CardRotator::StopRotation() {
    StopRoutine(_rotationCo);
    _resetTween.Kill();
    _rotationCo = {};
    _isMouseDown = false;
}

glm::vec3 CardRotator::NormalizedMousePos() {
    const glm::vec2 pointer = Input::PointerPosition();
    return {pointer.x / static_cast<float>(Screen::Width()), pointer.y / static_cast<float>(Screen::Height()), 0};
}

Routine CardRotator::RotationUpdate() {
    Transform& transform = GetTransform();
    while (true) {
        const bool held = Input::PointerHeld();
        if (held && !_isMouseDown) {
            _isMouseDown = true;
            _startMousePosition = NormalizedMousePos();
            // The tween and the drag would otherwise both write the rotation.
            _resetTween.Kill();
        } else if (held) {
            glm::vec2 delta = glm::vec2(NormalizedMousePos() - _startMousePosition);
            const float d = glm::length(delta);
            // The limit is 25 / 130, about 0.192 of the screen. At an offset of 0.3 the start
            // moves on by about 0.108 and the tilt stays at 25 degrees.
            if (d > MaxMagnitude) {
                // The start follows the finger, so a way back tilts the card back at once.
                const glm::vec2 direction = delta / d;
                _startMousePosition += glm::vec3(direction * (d - MaxMagnitude), 0);
                delta = direction * MaxMagnitude;
            }
            const glm::vec3 euler{std::clamp(delta.y * RotationScaleFactor, -MaxRotation, MaxRotation),
                                  std::clamp(-delta.x * RotationScaleFactor, -MaxRotation, MaxRotation), 0};
            // At 60 frames a second this covers a third of the remaining angle per frame; the
            // clamp prevents overshoot when a frame exceeds 0.05 s.
            const float t = std::clamp(Time::DeltaTime() * 20, 0.f, 1.f);
            transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), Transform::QuaternionFromEuler(euler), t));
        } else if (_isMouseDown) {
            _isMouseDown = false;
            _resetTween = Tweens::LocalRotate(transform, glm::quat(1, 0, 0, 0), ResetTime).Ease(Ease::OutSine);
        }
        co_await Wait::NextFrame();
    }
}
