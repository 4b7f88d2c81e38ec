#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/property_sink.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;

/// Implemented by components that hear the animation events of the animator on their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

/// Plays a shared controller's states on its object and the objects below it. Each frame, in `LateUpdate` before
/// other components' (so after every `Update`, tween and routine, and a `LateUpdate` may still adjust the pose), it
/// advances by the scaled frame time (or the real one with `unscaledTime`) and writes the pose:
///
/// - targets: "" is the animated object itself, "Child/Grandchild" a path of names below it; a missing target is
///   skipped and looked for again later;
/// - properties: "localPosition.x|y|z", "localEulerAngles.x|y|z" (degrees; axes animated apart keep each other's
///   values, even past 360), "localScale" (all three axes) and "localScale.x|y|z", "alpha" of the target's
///   `CanvasGroup`, "active" (on at 0.5 or more); others are ignored.
///
/// Events go to every active and enabled `AnimationEventReceiver` on its object. Re-enabling it starts over from
/// the default state, as when it was made. Without a controller it does nothing; `GetAnimator` then throws.
class AnimatorComponent : public Component, public PropertySink, public AnimationEventSink {
public:
    static constexpr int ExecutionOrder = -100;

    explicit AnimatorComponent(std::shared_ptr<const AnimatorController> controller = nullptr);

    bool unscaledTime = false;

    /// Makes a new animator for the controller, in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const { return _animator != nullptr; }
    Animator& GetAnimator();
    const Animator& GetAnimator() const;

    void Play(std::string_view state, float normalizedTime = 0.f) { GetAnimator().Play(state, normalizedTime); }
    float Speed() const { return GetAnimator().Speed(); }
    void SetSpeed(float speed) { GetAnimator().SetSpeed(speed); }
    void SetFloat(std::string_view parameter, float value) { GetAnimator().SetFloat(parameter, value); }
    float GetFloat(std::string_view parameter) const { return GetAnimator().GetFloat(parameter); }
    void SetBool(std::string_view parameter, bool value) { GetAnimator().SetBool(parameter, value); }
    bool GetBool(std::string_view parameter) const { return GetAnimator().GetBool(parameter); }
    bool IsInState(std::string_view state) const { return GetAnimator().IsInState(state); }
    float NormalizedTime() const { return GetAnimator().NormalizedTime(); }

    /// Advances by `seconds` now and writes the pose, as a frame does.
    void Advance(float seconds);

    void SetFloat(std::string_view targetPath, std::string_view property, float value) override;
    void OnAnimationEvent(std::string_view name) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Target {
        std::string path;
        Ref<Object> object;
        glm::vec3 euler{0.f};           // the angles the clips mean, which a rotation can't give back
        glm::quat written{0, 0, 0, 0};  // the rotation last written, to notice others turning the object
        bool turning = false;           // a Euler axis was written in this update
    };

    Target* Find(std::string_view path);
    void WriteRotations();

    std::unique_ptr<Animator> _animator;
    std::vector<Target> _targets;
    bool _enabledBefore = false;
};
