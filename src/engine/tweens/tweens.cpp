/*
 * Builds the ready-made tweens for transforms and plain values. Each property has a getter and a
 * setter that carry it in a four-float vector, so the engine can drive any of them without knowing
 * its type. The makers pick such a pair, have `To` fill a new core, and where needed change its
 * shape and parameters afterwards, which works because the engine reads none of it before the
 * first advance. Transform tweens are tied to their object, which serves both as lifetime and as
 * the key for killing them.
 */
#include "engine/tweens/tweens.h"

#include "engine/scene/object.h"
#include "engine/tweens/tween_engine.h"

namespace {

// The cast is unchecked: `target` must be the very `Transform` pointer the tween was made with, as
// it is in `OnTransform` and `AxisTween`.
Transform& Of(void* target) { return *static_cast<Transform*>(target); }
glm::vec4 Quat(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::quat Quat(const glm::vec4& v) { return {v.w, v.x, v.y, v.z}; }

// Plain functions without captures, as the core stores bare function pointers. Components a
// property doesn't have are zero and are ignored on the way back.
glm::vec4 GetLocalPosition(void* t) { return glm::vec4(Of(t).LocalPosition(), 0); }
void SetLocalPosition(void* t, const glm::vec4& v) { Of(t).SetLocalPosition(glm::vec3(v)); }
glm::vec4 GetPosition(void* t) { return glm::vec4(Of(t).Position(), 0); }
void SetPosition(void* t, const glm::vec4& v) { Of(t).SetPosition(glm::vec3(v)); }
glm::vec4 GetScale(void* t) { return glm::vec4(Of(t).LocalScale(), 0); }
void SetScale(void* t, const glm::vec4& v) { Of(t).SetLocalScale(glm::vec3(v)); }
glm::vec4 GetLocalRotation(void* t) { return Quat(Of(t).LocalRotation()); }
void SetLocalRotation(void* t, const glm::vec4& v) { Of(t).SetLocalRotation(Quat(v)); }
glm::vec4 GetRotation(void* t) { return Quat(Of(t).Rotation()); }
void SetRotation(void* t, const glm::vec4& v) { Of(t).SetRotation(Quat(v)); }
// Angles as plain numbers, which unlike quaternions can be tweened past a full turn and take
// offsets in degrees.
glm::vec4 GetLocalEuler(void* t) { return glm::vec4(Of(t).LocalEulerAngles(), 0); }
void SetLocalEuler(void* t, const glm::vec4& v) { Of(t).SetLocalEulerAngles(glm::vec3(v)); }
glm::vec4 GetEuler(void* t) { return glm::vec4(Of(t).EulerAngles(), 0); }
void SetEuler(void* t, const glm::vec4& v) { Of(t).SetEulerAngles(glm::vec3(v)); }
glm::vec4 GetAnchored(void* t) { return glm::vec4(Of(t).Layout().anchoredPosition, 0, 0); }
void SetAnchored(void* t, const glm::vec4& v) { Of(t).Layout().anchoredPosition = glm::vec2(v); }
glm::vec4 GetSize(void* t) { return glm::vec4(Of(t).Size(), 0, 0); }
void SetSize(void* t, const glm::vec4& v) { Of(t).SetSize(glm::vec2(v)); }
glm::vec4 GetPivot(void* t) { return glm::vec4(Of(t).Layout().pivot, 0, 0); }
void SetPivot(void* t, const glm::vec4& v) { Of(t).Layout().pivot = glm::vec2(v); }

// One axis of a vector value, leaving the others as they are at each write.
template <glm::vec4 (*Get)(void*), void (*Set)(void*, const glm::vec4&), int Axis>
glm::vec4 GetAxis(void* t) {
    // The single number travels in x, whichever axis it came from.
    return glm::vec4(Get(t)[Axis], 0, 0, 0);
}

template <glm::vec4 (*Get)(void*), void (*Set)(void*, const glm::vec4&), int Axis>
void SetAxis(void* t, const glm::vec4& v) {
    // Read again at each write, so an X and a Y tween can run on one transform together without
    // undoing each other.
    glm::vec4 whole = Get(t);
    whole[Axis] = v.x;
    Set(t, whole);
}

// The property and the axis are template arguments, so each pairing becomes a function of its own
// that fits the core's pointers with no extra state. `Axis` must be a component the property
// really has.
template <glm::vec4 (*Get)(void*), void (*Set)(void*, const glm::vec4&), int Axis>
Tween AxisTween(Transform& target, float to, float duration) {
    return Tweens::To(&target, target.GetObject(), &target.GetObject(), GetAxis<Get, Set, Axis>,
                      SetAxis<Get, Set, Axis>, glm::vec4(to, 0, 0, 0), duration);
}

// The transform goes in as the target for the getter and setter, and its object as both owner and
// key. Killing by object therefore matches tweens made here.
Tween OnTransform(Transform& target, TweenCore::Getter get, TweenCore::Setter set, glm::vec4 to, float duration) {
    return Tweens::To(&target, target.GetObject(), &target.GetObject(), get, set, to, duration);
}

Tween Shaped(Tween tween, TweenShape shape) {
    if (TweenCore* core = tween.Core()) core->shape = shape;
    return tween;
}

Tween Punch(Transform& target, TweenCore::Getter get, TweenCore::Setter set, glm::vec3 punch, float duration,
            int vibrato, float elasticity) {
    // For this shape the end holds the size of the swing, not a destination; the value finishes
    // where it started.
    Tween tween = Shaped(OnTransform(target, get, set, glm::vec4(punch, 0), duration), TweenShape::Punch);
    TweenCore& core = *tween.Core();
    core.vibrato = static_cast<float>(vibrato);
    // At 0 the value never swings past the start to the other side; at 1 the swings back are as
    // strong as those outwards, apart from the fade.
    core.elasticity = glm::clamp(elasticity, 0.f, 1.f);
    return tween;
}

Tween Shake(Transform& target, TweenCore::Getter get, TweenCore::Setter set, glm::vec3 strength, float duration,
            int vibrato, bool fadeOut) {
    static uint32_t shakes = 0;
    Tween tween = Shaped(OnTransform(target, get, set, glm::vec4(strength, 0), duration), TweenShape::Shake);
    TweenCore& core = *tween.Core();
    core.vibrato = static_cast<float>(vibrato);
    core.fadeOut = fadeOut;
    // Each shake takes the next number, so two shakes begun together move differently, while the
    // same order of calls gives the same shakes again.
    core.seed = ++shakes;
    return tween;
}

}  // namespace

namespace Tweens {

// The target isn't read here: its value is fetched when the tween really starts, after any delay,
// unless `From` has set one.
Tween To(void* target, const Tracked& owner, const void* key, TweenCore::Getter get, TweenCore::Setter set,
         glm::vec4 to, float duration) {
    TweenCore& core = TweenEngine::Instance().Create();
    core.target = target;
    core.key = key;
    core.lifetime = owner.Id();
    core.hasLifetime = true;
    core.get = get;
    core.set = set;
    core.end = to;
    // A negative length counts as zero, and such a tween writes its end on its first advance past
    // the delay.
    core.duration = std::max(0.f, duration);
    return TweenEngine::Instance().HandleOf(core);
}

Tween Move(Transform& t, glm::vec3 to, float d) {
    return OnTransform(t, GetPosition, SetPosition, glm::vec4(to, 0), d);
}
Tween LocalMove(Transform& t, glm::vec3 to, float d) {
    return OnTransform(t, GetLocalPosition, SetLocalPosition, glm::vec4(to, 0), d);
}
Tween MoveX(Transform& t, float to, float d) { return AxisTween<GetPosition, SetPosition, 0>(t, to, d); }
Tween MoveY(Transform& t, float to, float d) { return AxisTween<GetPosition, SetPosition, 1>(t, to, d); }
Tween MoveZ(Transform& t, float to, float d) { return AxisTween<GetPosition, SetPosition, 2>(t, to, d); }
Tween LocalMoveX(Transform& t, float to, float d) { return AxisTween<GetLocalPosition, SetLocalPosition, 0>(t, to, d); }
Tween LocalMoveY(Transform& t, float to, float d) { return AxisTween<GetLocalPosition, SetLocalPosition, 1>(t, to, d); }
Tween LocalMoveZ(Transform& t, float to, float d) { return AxisTween<GetLocalPosition, SetLocalPosition, 2>(t, to, d); }
Tween Scale(Transform& t, glm::vec3 to, float d) { return OnTransform(t, GetScale, SetScale, glm::vec4(to, 0), d); }
Tween Scale(Transform& t, float to, float d) { return Scale(t, glm::vec3(to), d); }

Tween Rotate(Transform& t, glm::vec3 euler, float d, RotateMode mode) {
    // Tweens the three angles as numbers, so 720 about an axis makes two full turns. As a
    // quaternion, 720 is the same as no turn at all, and slerp takes the shortest way.
    if (mode == RotateMode::Beyond360) return OnTransform(t, GetEuler, SetEuler, glm::vec4(euler, 0), d);
    return Shaped(OnTransform(t, GetRotation, SetRotation, Quat(Transform::QuaternionFromEuler(euler)), d),
                  TweenShape::Slerp);
}

Tween LocalRotate(Transform& t, glm::vec3 euler, float d, RotateMode mode) {
    if (mode == RotateMode::Beyond360) return OnTransform(t, GetLocalEuler, SetLocalEuler, glm::vec4(euler, 0), d);
    return LocalRotate(t, Transform::QuaternionFromEuler(euler), d);
}

Tween LocalRotate(Transform& t, glm::quat to, float d) {
    return Shaped(OnTransform(t, GetLocalRotation, SetLocalRotation, Quat(to), d), TweenShape::Slerp);
}

Tween LocalRotateBy(Transform& t, glm::vec3 axis, float degrees, float d) {
    // The axis and the angle share the end vector, with degrees in w. The axis must not be zero,
    // as it couldn't be normalised.
    return Shaped(OnTransform(t, GetLocalRotation, SetLocalRotation, glm::vec4(glm::normalize(axis), degrees), d),
                  TweenShape::AxisAngle);
}

Tween Jump(Transform& t, glm::vec3 to, float power, int jumps, float d, bool local) {
    // The plain move supplies the property, the end and the timing; only the shape and the hops
    // are added on top. `power` is the height of each hop above the straight line.
    Tween tween = local ? LocalMove(t, to, d) : Move(t, to, d);
    TweenCore& core = *tween.Core();
    core.shape = TweenShape::Jump;
    core.power = power;
    core.count = std::max(1, jumps);
    return tween;
}

Tween Path(Transform& t, std::vector<glm::vec3> points, float d, PathType type, bool local) {
    // Copied out now, because `points` is moved into the core further down. The caller's points
    // don't include the starting position, which the engine puts in front when the tween starts.
    const glm::vec3 last = points.empty() ? glm::vec3(0) : points.back();
    Tween tween = local ? LocalMove(t, last, d) : Move(t, last, d);
    TweenCore& core = *tween.Core();
    if (points.empty()) return tween;
    core.shape = TweenShape::Path;
    core.points = std::move(points);
    core.catmullRom = type == PathType::CatmullRom;
    return tween;
}

Tween PunchPosition(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, GetLocalPosition, SetLocalPosition, punch, d, vibrato, elasticity);
}
Tween PunchScale(Transform& t, glm::vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, GetScale, SetScale, punch, d, vibrato, elasticity);
}
Tween PunchRotation(Transform& t, glm::vec3 degrees, float d, int vibrato, float elasticity) {
    // Works on Euler angles, so the swing is added in degrees to the rotation the object has at
    // the start.
    return Punch(t, GetLocalEuler, SetLocalEuler, degrees, d, vibrato, elasticity);
}
Tween ShakePosition(Transform& t, float d, glm::vec3 strength, int vibrato, bool fadeOut) {
    return Shake(t, GetLocalPosition, SetLocalPosition, strength, d, vibrato, fadeOut);
}
Tween ShakeRotation(Transform& t, float d, glm::vec3 strength, int vibrato, bool fadeOut) {
    return Shake(t, GetLocalEuler, SetLocalEuler, strength, d, vibrato, fadeOut);
}
Tween ShakeScale(Transform& t, float d, glm::vec3 strength, int vibrato, bool fadeOut) {
    return Shake(t, GetScale, SetScale, strength, d, vibrato, fadeOut);
}

Tween AnchorMove(Transform& t, glm::vec2 to, float d) {
    return OnTransform(t, GetAnchored, SetAnchored, glm::vec4(to, 0, 0), d);
}
Tween AnchorMoveX(Transform& t, float to, float d) { return AxisTween<GetAnchored, SetAnchored, 0>(t, to, d); }
Tween AnchorMoveY(Transform& t, float to, float d) { return AxisTween<GetAnchored, SetAnchored, 1>(t, to, d); }
Tween Size(Transform& t, glm::vec2 to, float d) { return OnTransform(t, GetSize, SetSize, glm::vec4(to, 0, 0), d); }
Tween Pivot(Transform& t, glm::vec2 to, float d) { return OnTransform(t, GetPivot, SetPivot, glm::vec4(to, 0, 0), d); }
Tween PivotY(Transform& t, float to, float d) { return AxisTween<GetPivot, SetPivot, 1>(t, to, d); }

Tween Value(float from, float to, float duration, std::function<void(float)> write) {
    // The number rides in x, and the caller's function is moved into the wrapper, which the core
    // keeps until it is freed.
    return Value(glm::vec4(from, 0, 0, 0), glm::vec4(to, 0, 0, 0), duration,
                 [write = std::move(write)](const glm::vec4& v) { write(v.x); });
}

// There is no target, key or lifetime here, so killing by object doesn't find it. Whatever `write`
// captures must outlive the tween, unless `LinkTo` ties it to an owner or the handle is used to
// kill it.
Tween Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(const glm::vec4&)> write) {
    TweenCore& core = TweenEngine::Instance().Create();
    core.write = std::move(write);
    core.start = from;
    // Keeps the given start in place. Unlike `Tween::From`, nothing is written yet; the first
    // write comes once the tween advances past its delay.
    core.hasFrom = true;
    core.end = to;
    core.duration = std::max(0.f, duration);
    return TweenEngine::Instance().HandleOf(core);
}

Sequence NewSequence() { return TweenEngine::Instance().NewSequence(); }

// The object's address is the key that transform tweens are made with. The result is the number of
// tweens killed.
int Kill(const Object& target, bool complete) { return Kill(static_cast<const void*>(&target), complete); }
int Kill(const void* key, bool complete) { return TweenEngine::Instance().KillAll(key, complete); }
bool IsTweening(const Object& target) { return TweenEngine::Instance().IsTweening(&target); }

}  // namespace Tweens
