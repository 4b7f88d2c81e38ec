#pragma once

#include <glm/glm.hpp>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

/// Tilts the card shown up close after the player's finger, up to 25 degrees each way, and eases it level again
/// when the finger lifts.
class CardRotator : public Component {
public:
    static constexpr float RotationScaleFactor = 130;
    static constexpr float MaxRotation = 25;
    static constexpr float MaxMagnitude = MaxRotation / RotationScaleFactor;
    static constexpr float ResetTime = 0.4f;

    bool IsRunning() const { return _rotationCo.IsRunning(); }
    void StartRotation();
    void StopRotation();
    static glm::vec3 NormalizedMousePos();

private:
    Routine RotationUpdate();

    RoutineHandle _rotationCo;
    bool _isMouseDown = false;
    glm::vec3 _startMousePosition{0};
    Tween _resetTween;
};
