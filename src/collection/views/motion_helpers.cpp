/*
 * Small components that move parts of a card view by themselves. The glow builds its looping
 * tweens each time it is enabled and kills them when disabled, the flip works out its rotation
 * afresh every frame and keeps no state, and the last one waits once before playing an animation.
 */
#include "collection/views/motion_helpers.h"

#include <glm/gtc/quaternion.hpp>

#include "core/services/timing/coroutine_utility.h"
#include "engine/animation/animator.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

void MovingGlow::Awake() {
    if (const Object* parent = GetObject().Parent()) _startParentScale = parent->transform.LocalScale();
}

void MovingGlow::OnEnable() {
    Transform& glow = GetTransform();
    Sequence sweeps = Tweens::NewSequence();
    // With the default values one round lasts 1.5 + 2 * (0.5 + 0.1) = 2.7. The swell sequence
    // below adds up to the same, its two halves of 0.25 filling one sweep, so the two loops stay
    // in step.
    sweeps.AppendInterval(pauseDuration);
    for (int i = 0; i < repetitions; ++i)
        sweeps
            .Append(Tweens::AnchorMoveX(glow, range / 2, movementDuration)
                        .From(glm::vec2(-range / 2, 0))
                        .Ease(movementEase))
            .AppendInterval(waitDuration);
    sweeps.Forever();
    sweeps.LinkTo(*this);
    _glowLoop = sweeps;
    Object* parent = GetObject().Parent();
    if (!scaleParent || !parent) return;
    Sequence swells = Tweens::NewSequence();
    swells.AppendInterval(pauseDuration);
    for (int i = 0; i < repetitions; ++i)
        swells.Append(Tweens::Scale(parent->transform, _startParentScale * scale, movementDuration / 2))
            .Append(Tweens::Scale(parent->transform, _startParentScale, movementDuration / 2))
            .AppendInterval(waitDuration);
    swells.Forever();
    swells.LinkTo(*this);
    _scaleLoop = swells;
}

void MovingGlow::OnDisable() {
    _glowLoop.Kill();
    _scaleLoop.Kill();
    // Killing the loop can leave the parent halfway through a swell, so its scale is written back
    // outright.
    if (Object* parent = GetObject().Parent()) parent->transform.SetLocalScale(_startParentScale);
}

void FlipWithView::LateUpdate() {
    const Camera* camera = Camera::Main();
    const Object* parent = GetObject().Parent();
    if (!camera || !parent) return;
    // Measured from the parent's rotation, not this object's own, so the flip applied below does
    // not feed back into the next frame's test.
    const glm::vec3 face = parent->transform.Rotation() * faceDir;
    const glm::vec3 offset = GetTransform().Position() - camera->GetTransform().Position();
    const float distance = glm::length(offset);
    // With the camera at the very same point there is no direction to divide out; the zero vector
    // makes the dot product 0, which counts as not facing away.
    const glm::vec3 towards = distance > 0.00001f ? offset / distance : glm::vec3(0);
    const bool away = glm::dot(face, towards) > 0;
    // Both outcomes overwrite the local rotation, so nothing else can keep a rotation on this
    // object. rotationDir must not be zero, since it is normalised.
    GetTransform().SetLocalRotation(away ? glm::angleAxis(glm::radians(180.f), glm::normalize(rotationDir))
                                         : glm::quat(1, 0, 0, 0));
}

void HitParticlesCircleMovementRandom::Start() {
    CoroutineUtility::Delay(*this, playAnimationDelay, [this] {
        if (animator) animator->Play("Rotate");
    });
}
