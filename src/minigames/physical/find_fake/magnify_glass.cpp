/*
 * Moves the magnifier between rest and work, lets it follow the pointer, and tells the flaw when
 * the lens is over it. `ActivateLens` plays a raising sequence whose last step sets `_isActive`;
 * until then `Update` does nothing but hide the arrow. While working, each frame first measures
 * the distance to the flaw and then moves the glass, so the distance belongs to the position
 * reached in the frame before. `Start` must run before `ActivateLens`, as it records the rest and
 * working positions.
 */
#include "minigames/physical/find_fake/magnify_glass.h"

#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/tweens/tweens.h"
#include "minigames/physical/find_fake/find_fake_spot.h"

namespace FindFake {

namespace {

constexpr glm::vec3 WorldUp{0, 1, 0};

/// Moves towards `target` as a critically damped spring would, settling in about `smoothTime`.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime) {
    // `decay` approximates exp(-x), which keeps the motion stable at long frames. With a smooth
    // time of 0.3 and a step of 0.02, x is about 0.133 and decay about 0.875; from a standstill
    // the first step closes only some 0.8% of the gap, and the speed then builds up through
    // `velocity`.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

/// The level flat part of `v`.
glm::vec2 Level(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace

void MagnifyGlass::Start() {
    _glassCam = GetObject().GetInChildren<Camera>(true);
    _mainCam = Camera::Main();
    if (_glassCam) _camStartLocalPos = _glassCam->GetTransform().LocalPosition();
    // Whatever position the glass has at this moment becomes its rest position, so it has to be
    // placed before `Start`.
    _sleepPos = GetTransform().Position();
    _awakePos = _sleepPos + AwakeOffset;
    if (_glassCam) _glassCam->GetTransform().SetLocalPosition({_camStartLocalPos.x, 0, _camStartLocalPos.z});
    SetArrow(false);
}

void MagnifyGlass::ActivateLens(FindFakeSpot* spot) {
    _spot = spot;
    _sequence.Kill();
    // Speed left over from the last round of following would otherwise jerk the glass when
    // following begins again.
    _currentVel = glm::vec3(0);
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Move(GetTransform(), _awakePos, awakeTime));
    if (_glassCam) _sequence.Join(Tweens::LocalMoveY(_glassCam->GetTransform(), -zoomAmount, awakeTime));
    _sequence.AppendCallback([this] { _isActive = true; });
    _sequence.LinkTo(*this);
}

void MagnifyGlass::DeactivateLens() {
    _spot = nullptr;
    _isActive = false;
    _hooked = false;
    _isMoving = false;
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Move(GetTransform(), _sleepPos, awakeTime));
    if (_glassCam) _sequence.Join(Tweens::LocalMoveY(_glassCam->GetTransform(), 0, awakeTime));
    _sequence.LinkTo(*this);
    SetArrow(false);
}

void MagnifyGlass::Update() {
    _mainCam = Camera::Main();
    if (!_mainCam || !_glassCam || !_isActive) {
        SetArrow(false);
        return;
    }
    WatchSpot();
    if (Input::PointerWentDown()) OnLensTouch.Raise();
    Follow();
}

void MagnifyGlass::WatchSpot() {
    FindFakeSpot* spot = _spot.Get();
    if (!spot) {
        SetArrow(false);
        return;
    }
    const glm::vec3 hud = indicatorHud ? indicatorHud->transform.Position() : GetTransform().Position();
    const glm::vec2 d = Level(spot->GetTransform().Position()) - Level(hud);
    const float e = glm::length(d);
    if (indicatorTrans) {
        // Beyond the radius the arrow is held on the circle, inside it the arrow lies on the flaw
        // itself. With a radius of 3 and an offset of (6, 8), e is 10 and the reach (1.8, 2.4).
        const glm::vec2 reach = e > indicatorRadius ? d / e * indicatorRadius : d;
        Transform& arrow = indicatorTrans->transform;
        arrow.SetPosition(hud + glm::vec3(reach.x, 0, reach.y));
        // At almost no distance there is no direction to turn to, so the arrow keeps its last one.
        if (e > 0.0001f) arrow.LookAt(arrow.Position() + WorldUp, glm::vec3(d.x, 0, d.y));
    }
    if (e <= hookedTreshold) {
        // `_hooked` makes the event fire once per approach; leaving the range arms it again.
        if (!_hooked) {
            _hooked = true;
            OnTargetHooked.Raise();
        }
    } else {
        _hooked = false;
    }
    // Called every frame; the spot ignores repeats. With the default thresholds, a distance of 1
    // is hooked but does not fill, and 0.4 fills and hides the arrow.
    if (e <= spotTreshold)
        spot->StartSpotCheck();
    else
        spot->EndSpotCheck();
    SetArrow(e > spotTreshold);
}

void MagnifyGlass::Follow() {
    Transform& glass = GetTransform();
    const float dt = Time::DeltaTime();
    if (!Input::PointerHeld()) {
        _isMoving = false;
        glass.SetPosition(SmoothDamp(glass.Position(), _awakePos, _currentVel, smoothFollowTime, dt));
        return;
    }
    const Ray ray = _mainCam->ScreenPointToRay(Input::PointerPosition());
    // The level plane through the working position.
    const float t = std::abs(ray.direction.y) > 1e-6f ? (_awakePos.y - ray.origin.y) / ray.direction.y : -1;
    // A ray that is parallel to the plane or meets it behind its origin gives no point, so the
    // glass stays put and counts as not moving. From height 20 with a y direction of -0.5 and a
    // plane at 5, t is 30.
    _isMoving = t > 0;
    if (_isMoving)
        glass.SetPosition(
            SmoothDamp(glass.Position(), ray.origin + ray.direction * t, _currentVel, smoothFollowTime, dt));
}

void MagnifyGlass::SetArrow(bool shown) {
    if (indicatorTrans && indicatorTrans->ActiveSelf() != shown) indicatorTrans->SetActive(shown);
}

}  // namespace FindFake
