#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class HorizontalFOV;
class Object;

/// Sits on the promo box's camera pose, which the main camera follows: moving it moves the view, and on the shelf
/// it frames with `collectionFov`'s settings. It records its pose and framing when it wakes, so `ResetCamera` puts
/// the view back where the next box starts.
class PromoBoxCamera : public Component {
public:
    Ref<HorizontalFOV> collectionFov;

    void SetNewFov();
    void ResetFov();
    void ResetCamera();
    /// Moves and turns onto `target` in `moveTime` seconds, ease InOutSine.
    void MoveTo(const Object& target, float moveTime);
    /// Onto `target` at once.
    void JumpTo(const Object& target);

private:
    void Awake() override;

    glm::vec3 _resetPos{0};
    glm::quat _resetRot{1, 0, 0, 0};
    Ref<HorizontalFOV> _horizontalFOV;
    float _horFov = 0, _minVFov = 0, _maxVFov = 180;
};
