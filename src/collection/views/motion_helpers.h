#pragma once

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Animator;
class Camera;

/// A glow that sweeps sideways across its rectangle in bursts, for as long as it is enabled: a pause, then
/// `repetitions` sweeps, looping; with `scaleParent` the parent swells and settles with each sweep. Disabling it
/// stops both loops and gives the parent back its scale.
class MovingGlow : public Component {
public:
    float range = 1;
    float movementDuration = 0.5f;
    float waitDuration = 0.1f;
    int repetitions = 2;
    float pauseDuration = 1.5f;
    Ease movementEase = Ease::Linear;
    bool scaleParent = false;
    float scale = 1.1f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween _glowLoop, _scaleLoop;
    glm::vec3 _startParentScale{1};
};

/// Turns its object over when its parent's face looks away from the camera, so a card's back shows its own side
/// up. Checked at the end of every frame.
class FlipWithView : public Component {
public:
    glm::vec3 faceDir{0, 1, 0};
    glm::vec3 rotationDir{1, 0, 0};

protected:
    void LateUpdate() override;
};

/// Starts its animator's "Rotate" state a moment after it starts; going away cancels that.
class HitParticlesCircleMovementRandom : public Component {
public:
    Ref<Animator> animator;
    float playAnimationDelay = 0;

protected:
    void Start() override;
};
