/*
 * Builds tweens of interface values from a getter and a setter that work on a vec4. Single numbers
 * travel in x with the other parts zero, and OnComponent binds each tween to its component and
 * object.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Tweens {
namespace {

// `get` and `set` receive &component as void* and must cast it back to exactly T. An Image passed
// to Fade arrives as Graphic, so the cast there is to Graphic too.
template <class T>
Tween OnComponent(T& component, TweenCore::Getter get, TweenCore::Setter set, glm::vec4 to, float duration) {
    return To(&component, component, &component.GetObject(), get, set, to, duration);
}

}  // namespace

Tween Fade(CanvasGroup& group, float to, float duration) {
    auto get = [](void* target) { return glm::vec4(static_cast<CanvasGroup*>(target)->alpha, 0, 0, 0); };
    auto set = [](void* target, const glm::vec4& value) { static_cast<CanvasGroup*>(target)->alpha = value.x; };
    return OnComponent(group, get, set, glm::vec4(to, 0, 0, 0), duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    auto get = [](void* target) { return glm::vec4(static_cast<Graphic*>(target)->color.a, 0, 0, 0); };
    // Color writes alpha as well, so both tweens running on one graphic would write the same
    // value.
    auto set = [](void* target, const glm::vec4& value) { static_cast<Graphic*>(target)->color.a = value.x; };
    return OnComponent(graphic, get, set, glm::vec4(to, 0, 0, 0), duration);
}

Tween Color(Graphic& graphic, glm::vec4 to, float duration) {
    auto get = [](void* target) { return static_cast<Graphic*>(target)->color; };
    auto set = [](void* target, const glm::vec4& value) { static_cast<Graphic*>(target)->color = value; };
    return OnComponent(graphic, get, set, to, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    auto get = [](void* target) { return glm::vec4(static_cast<Image*>(target)->fill.amount, 0, 0, 0); };
    // Written through the image's own setter, while the other tweens here assign their fields
    // directly.
    auto set = [](void* target, const glm::vec4& value) { static_cast<Image*>(target)->SetFillAmount(value.x); };
    return OnComponent(image, get, set, glm::vec4(to, 0, 0, 0), duration);
}

}  // namespace Tweens
