/*
 * Connects an animator to the scene by handing itself over as both pose sink and event sink. Each
 * value the animator sends is matched to an object by path and to a transform, canvas group or
 * active flag by property name. Euler angles are gathered per target and written as one rotation
 * after the update, since their axes arrive one by one; the other values take effect at once.
 * Targets are remembered between updates.
 */
#include "engine/animation/animator_component.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "platform/log.h"

namespace {

// "localPosition.y" -> 1; -1 for a property without an axis, -2 for an axis that is not x, y or z.
int AxisOf(std::string_view property, std::string_view prefix) {
    if (property.size() == prefix.size()) return -1;
    if (property.size() != prefix.size() + 2 || property[prefix.size()] != '.') return -2;
    const char axis = property.back();
    return axis >= 'x' && axis <= 'z' ? axis - 'x' : -2;
}

}  // namespace

AnimatorComponent::AnimatorComponent(std::shared_ptr<const AnimatorController> controller) {
    if (controller) SetController(std::move(controller));
}

void AnimatorComponent::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The new animator is made first: when its constructor throws, the old one stays.
    _animator = controller ? std::make_unique<Animator>(std::move(controller)) : nullptr;
}

Animator& AnimatorComponent::GetAnimator() {
    if (!_animator) throw std::logic_error("The animator on '" + GetObject().name + "' has no controller");
    return *_animator;
}

const Animator& AnimatorComponent::GetAnimator() const { return const_cast<AnimatorComponent*>(this)->GetAnimator(); }

void AnimatorComponent::OnEnable() {
    // The first enabling leaves the animator as it is, so a state played before then survives.
    if (_enabledBefore && _animator) _animator->Rebind();
    _enabledBefore = true;
}

void AnimatorComponent::LateUpdate() { Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void AnimatorComponent::Advance(float seconds) {
    if (!_animator) return;
    _animator->Update(seconds, *this, this);
    // The update samples twice when the state changes; the rotations are written once, from the
    // last angles.
    WriteRotations();
}

// A path gets its entry even when no object is found, and the search is repeated at each call
// until one is. The pointer returned holds only until a new path grows the vector.
AnimatorComponent::Target* AnimatorComponent::Find(std::string_view path) {
    Target* target = nullptr;
    for (Target& known : _targets)
        if (known.path == path) target = &known;
    if (!target) target = &_targets.emplace_back(Target{.path = std::string(path)});
    if (!target->object) target->object = path.empty() ? &GetObject() : GetObject().Find(path);
    return target->object ? target : nullptr;
}

void AnimatorComponent::SetFloat(std::string_view targetPath, std::string_view property, float value) {
    Target* target = Find(targetPath);
    if (!target) return;
    Object& object = *target->object;
    Transform& transform = object.transform;
    if (property.starts_with("localPosition")) {
        const int axis = AxisOf(property, "localPosition");
        if (axis < 0) return;
        glm::vec3 position = transform.LocalPosition();
        position[axis] = value;
        transform.SetLocalPosition(position);
    } else if (property.starts_with("localEulerAngles")) {
        const int axis = AxisOf(property, "localEulerAngles");
        if (axis < 0) return;
        // The kept angles are used while the rotation is still the one last written, so 370
        // degrees stays 370; once something else has turned the object, they are read afresh.
        // `turning` stops a second axis of the same update from reading over the first.
        if (!target->turning && transform.LocalRotation() != target->written)
            target->euler = transform.LocalEulerAngles();
        target->euler[axis] = value;
        target->turning = true;
    } else if (property.starts_with("localScale")) {
        const int axis = AxisOf(property, "localScale");
        if (axis == -2) return;
        glm::vec3 scale = transform.LocalScale();
        if (axis < 0)
            scale = glm::vec3(value);
        else
            scale[axis] = value;
        transform.SetLocalScale(scale);
    } else if (property == "alpha") {
        if (auto* group = object.Get<CanvasGroup>()) group->alpha = value;
    } else if (property == "active") {
        object.SetActive(value >= 0.5f);
    }
}

void AnimatorComponent::WriteRotations() {
    for (Target& target : _targets) {
        if (!target.turning) continue;
        target.turning = false;
        if (!target.object) continue;
        target.object->transform.SetLocalEulerAngles(target.euler);
        // Read back instead of computed, so that the comparison in `SetFloat` sees the value as
        // the transform holds it.
        target.written = target.object->transform.LocalRotation();
    }
}

void AnimatorComponent::OnAnimationEvent(std::string_view name) {
    Object& object = GetObject();
    // By index: a receiver may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(&component);
        if (receiver && component.IsActiveAndEnabled())
            Log::Guarded("an animation event", [&] { receiver->OnAnimationEvent(name); });
    }
}
