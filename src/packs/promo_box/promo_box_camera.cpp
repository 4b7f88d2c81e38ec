/*
 * Moves the promo box's camera to a target pose, at once or by tween, and back to the pose
 * recorded in `Awake`, which therefore has to run before `ResetCamera`.
 */
#include "packs/promo_box/promo_box_camera.h"

#include "core/services/device/horizontal_fov.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

void PromoBoxCamera::Awake() {
    const Transform& transform = GetObject().transform;
    _resetPos = transform.Position();
    _resetRot = transform.Rotation();
    _horizontalFOV = GetObject().Get<HorizontalFOV>();
    if (_horizontalFOV) _horizontalFOV->SetParameters(_horFov, _minVFov, _maxVFov);
}

void PromoBoxCamera::SetNewFov() {
    // Does nothing unless both the component and a collection setting exist, so the current field
    // of view stays.
    if (_horizontalFOV && collectionFov) _horizontalFOV->SetFov(*collectionFov);
}

void PromoBoxCamera::ResetFov() {
    if (_horizontalFOV) _horizontalFOV->SetFov(_horFov, _minVFov, _maxVFov);
}

void PromoBoxCamera::ResetCamera() {
    Transform& transform = GetObject().transform;
    // Tweens are killed first; a `MoveTo` still running would pull the camera away from the
    // restored pose.
    Tweens::Kill(GetObject());
    transform.SetPosition(_resetPos);
    transform.SetRotation(_resetRot);
    ResetFov();
}

void PromoBoxCamera::MoveTo(const Object& target, float moveTime) {
    Transform& transform = GetObject().transform;
    // Both tweens share duration and easing, so position and rotation arrive together.
    Tweens::Move(transform, target.transform.Position(), moveTime).Ease(Ease::InOutSine);
    Tweens::Rotate(transform, target.transform.EulerAngles(), moveTime).Ease(Ease::InOutSine);
}

void PromoBoxCamera::JumpTo(const Object& target) {
    Tweens::Kill(GetObject());
    GetObject().transform.SetPosition(target.transform.Position());
    GetObject().transform.SetRotation(target.transform.Rotation());
}
