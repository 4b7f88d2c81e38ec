#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Camera;
class Object;
class RenderTarget;

namespace FindFake {

class FindFakeSpot;

/// The find-the-fake magnifier: a glass with a lens camera of its own (the first camera among its children) that
/// draws what lies under the lens, magnified, into the lens. It rests at its start position while no group is on
/// show; `ActivateLens` raises it to its working position (`AwakePos`, 5 up and 2 away from rest) as the lens
/// camera sinks towards the cards, and only once there does it follow the held pointer over a level plane, with
/// smoothing, gliding back to `AwakePos` when let go. While it works, an arrow on its rim points to the flaw,
/// the flaw's gauge fills while the lens is within `spotTreshold` of it and drains once it leaves.
///
/// Distances to the flaw are level ones, measured from `indicatorHud`. Its sequence dies with it.
class MagnifyGlass : public Component {
public:
    /// The lens has just come within `hookedTreshold` of the flaw.
    static inline Event<> OnTargetHooked;
    /// A press while the glass works.
    static inline Event<> OnLensTouch;

    static constexpr glm::vec3 AwakeOffset{0, 5, 2};

    float zoomAmount = 3;
    float awakeTime = 0.5f;
    float smoothFollowTime = 0.3f;
    Ref<Object> indicatorHud;
    Ref<Object> indicatorTrans;
    float indicatorRadius = 3;
    float spotTreshold = 0.5f;
    float hookedTreshold = 2;
    /// What the lens camera draws into; kept alive with the glass.
    std::shared_ptr<RenderTarget> lensTarget;

    glm::vec3 AwakePos() const { return _awakePos; }
    bool IsMoving() const { return _isMoving; }
    bool Hooked() const { return _hooked; }
    bool Working() const { return _isActive; }

    void ActivateLens(FindFakeSpot* spot);
    void DeactivateLens();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void WatchSpot();
    void Follow();
    void SetArrow(bool shown);

    Camera* _mainCam = nullptr;
    Camera* _glassCam = nullptr;
    glm::vec3 _camStartLocalPos{0.f};
    glm::vec3 _sleepPos{0.f};
    glm::vec3 _awakePos{0.f};
    glm::vec3 _currentVel{0.f};
    Sequence _sequence;
    Ref<FindFakeSpot> _spot;
    bool _isActive = false;
    bool _isMoving = false;
    bool _hooked = false;
};

}  // namespace FindFake
