#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/tweens/tween.h"

class Object;
class Transform;

enum class RotateMode : uint8_t {
    Shortest,   // the shortest way to the end rotation
    Beyond360,  // through the Euler angles as given, so 0 to 720 turns twice
};

enum class PathType : uint8_t { Linear, CatmullRom };

/// Makes tweens. Each starts on the next tween pass and dies with its target; the default ease is OutQuad.
/// Transform tweens are keyed by their object, so `Kill(object)` stops them all.
namespace Tweens {

Tween Move(Transform& target, glm::vec3 to, float duration);
Tween LocalMove(Transform& target, glm::vec3 to, float duration);
Tween MoveX(Transform& target, float to, float duration);
Tween MoveY(Transform& target, float to, float duration);
Tween MoveZ(Transform& target, float to, float duration);
Tween LocalMoveX(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween LocalMoveZ(Transform& target, float to, float duration);
Tween Scale(Transform& target, glm::vec3 to, float duration);
Tween Scale(Transform& target, float to, float duration);
Tween Rotate(Transform& target, glm::vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& target, glm::vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& target, glm::quat to, float duration);
/// Turns by `degrees` about `axis` in the object's own frame, added to where it stands when the tween starts.
Tween LocalRotateBy(Transform& target, glm::vec3 axis, float degrees, float duration);
Tween Jump(Transform& target, glm::vec3 to, float power, int jumps, float duration, bool local = false);
/// Through `points`, from where the object stands when the tween starts, at an even speed.
Tween Path(Transform& target, std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear,
           bool local = false);
/// Swings out by `punch` and settles back; `vibrato` swings a second, `elasticity` 0..1 how far it swings back.
Tween PunchPosition(Transform& target, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& target, glm::vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
/// Random offsets up to `strength` per axis, `vibrato` a second, fading out unless told not to.
Tween ShakePosition(Transform& target, float duration, glm::vec3 strength, int vibrato = 10, bool fadeOut = true);
Tween ShakeRotation(Transform& target, float duration, glm::vec3 strength, int vibrato = 10, bool fadeOut = true);
Tween ShakeScale(Transform& target, float duration, glm::vec3 strength, int vibrato = 10, bool fadeOut = true);

/// The rectangle of a UI object.
Tween AnchorMove(Transform& target, glm::vec2 to, float duration);
Tween AnchorMoveX(Transform& target, float to, float duration);
Tween AnchorMoveY(Transform& target, float to, float duration);
Tween Size(Transform& target, glm::vec2 to, float duration);
Tween Pivot(Transform& target, glm::vec2 to, float duration);
Tween PivotY(Transform& target, float to, float duration);

/// A value that a callback writes, from `from` to `to`.
Tween Value(float from, float to, float duration, std::function<void(float)> write);
Tween Value(glm::vec4 from, glm::vec4 to, float duration, std::function<void(const glm::vec4&)> write);

/// The building block of the others: a target read and written through two plain functions, keyed by `key` and
/// dying with `owner`.
Tween To(void* target, const Tracked& owner, const void* key, TweenCore::Getter get, TweenCore::Setter set,
         glm::vec4 to, float duration);

Sequence NewSequence();

/// Kills every tween keyed by this object (or completes them first); returns how many.
int Kill(const Object& target, bool complete = false);
int Kill(const void* key, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace Tweens
