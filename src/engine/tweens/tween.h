#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/tracked.h"
#include "engine/tweens/ease.h"

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

/// How a tween turns its eased progress into a value.
enum class TweenShape : uint8_t {
    Lerp,       // start + change x e, on up to four floats
    Slerp,      // quaternions, the shortest way
    AxisAngle,  // start rotation turned by e x `end.w` degrees about the axis in `end`
    Punch,      // an offset from the start that swings out and settles back
    Shake,      // random offsets from the start that fade out
    Jump,       // lerp with hops of `power` on y
    Path,       // through `points`, at an even speed
    Sequence,
};

class TweenEngine;
struct TweenCore;

/// One step of a sequence: a nested tween, or a callback at a time.
struct SequenceItem {
    float at = 0;
    TweenCore* tween = nullptr;
    std::function<void()> callback;
    float consumed = 0;
    int order = 0;
    bool done = false;
};

/// The state of one tween or sequence, kept in the engine's pool; `Tween` is the handle that reaches it.
struct TweenCore {
    using Getter = glm::vec4 (*)(void* target);
    using Setter = void (*)(void* target, const glm::vec4& value);

    uint32_t generation = 1;
    bool alive = false;

    void* target = nullptr;
    const void* key = nullptr;  // what `Tweens::Kill(key)` matches
    LifetimeId lifetime;        // the tween dies when this does
    bool hasLifetime = false;
    Getter get = nullptr;
    Setter set = nullptr;

    TweenShape shape = TweenShape::Lerp;
    glm::vec4 start{0}, end{0}, change{0};
    bool hasFrom = false, relative = false, startRead = false;

    float duration = 0, delay = 0, delayLeft = 0, elapsed = 0, speed = 1;
    EaseSpec ease;
    std::function<float(float)> customEase;
    int loops = 1, completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false, playing = true, started = false, complete = false, updated = false;
    TweenCore* parent = nullptr;

    // Punch and shake: vibrato per second, elasticity or randomness; jump: power and count; path: the points.
    float vibrato = 10, elasticity = 1, power = 0;
    int count = 1;
    bool fadeOut = true, catmullRom = false;
    std::vector<glm::vec3> points;
    std::vector<float> pathLengths;
    std::vector<SequenceItem> items;
    uint32_t seed = 0;

    std::function<void(const glm::vec4&)> write;  // value tweens, in place of `set`
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool IsSequence() const { return shape == TweenShape::Sequence; }
};

/// A handle to a running tween. Setters configure it and chain; they take effect for values read later, so set
/// everything before the first update. Killed, completed or never made, a handle is harmless: setters do nothing and
/// queries say inactive.
class Tween {
public:
    Tween() = default;

    Tween& Ease(::Ease ease);
    Tween& Ease(const EaseSpec& ease);
    Tween& Ease(std::function<float(float)> curve);
    Tween& Delay(float seconds);
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    /// Plays back and forth (two loops unless more are set).
    Tween& Yoyo();
    Tween& Forever();
    /// The end value is added to the start value.
    Tween& Relative();
    /// Starts from this value, written at once, rather than from the target's value.
    Tween& From(float value);
    Tween& From(glm::vec2 value);
    Tween& From(glm::vec3 value);
    Tween& From(glm::vec4 value);
    Tween& Unscaled();
    Tween& Speed(float factor);
    /// Dies with this object too (value tweens have no target of their own).
    Tween& LinkTo(const Tracked& owner);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    bool IsActive() const;
    bool IsComplete() const;
    bool IsPlaying() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;

    void Pause();
    void Play();
    /// Stops it where it is; no callback runs.
    void Kill();
    /// Jumps to the end, writing the end values and running every callback that remains.
    void Complete();

    /// Waits until it has completed or been killed.
    RoutineAwaiter operator co_await() const;

    TweenCore* Core() const;

protected:
    friend class TweenEngine;
    explicit Tween(TweenCore* core) : _core(core), _generation(core ? core->generation : 0) {}

    TweenCore* _core = nullptr;
    uint32_t _generation = 0;
};

/// A tween made of steps laid on a timeline: appended one after another, joined to the last one, inserted at a time,
/// or nested. It can be added to until its first update. Its default ease is linear.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float at, Tween tween);
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenEngine;
    explicit Sequence(TweenCore* core) : Tween(core) {}
    TweenCore* Editable() const;
    void Place(float at, TweenCore* child);

    float _lastStart = 0;
};
