/*
 * Handles reach pooled tween state through a pointer and a generation number, and every call goes
 * through that check first. Setters write straight into the state and return the handle, so a
 * chain goes on even when the tween is gone. Killing and completing are passed to the engine,
 * which owns the state and decides when it is recycled. The sequence half lays steps on a
 * timeline, growing the total length as it goes, and it accepts changes only until the engine
 * first advances the sequence.
 */
#include "engine/tweens/tween.h"

#include "engine/tweens/tween_engine.h"
#include "platform/log.h"

// The engine raises a core's generation when it frees it, so a handle kept past that point
// resolves to null instead of to the next tween that reuses the core.
TweenCore* Tween::Core() const { return _core && _core->generation == _generation ? _core : nullptr; }

// The statement may hold several statements parted by semicolons, but a comma outside parentheses
// would split the macro's argument.
#define WITH_CORE(statement)        \
    if (TweenCore* core = Core()) { \
        statement;                  \
    }                               \
    return *this

// A named ease drops any custom curve, because the engine looks at the curve first. The last call
// wins.
Tween& Tween::Ease(::Ease ease) { WITH_CORE(core->ease = EaseSpec{ease}; core->customEase = nullptr); }
Tween& Tween::Ease(const EaseSpec& ease) { WITH_CORE(core->ease = ease; core->customEase = nullptr); }
Tween& Tween::Ease(std::function<float(float)> curve) { WITH_CORE(core->customEase = std::move(curve)); }
// `delayLeft` is what counts down; `delay` stays whole for length sums and for replaying a step
// when its sequence loops.
Tween& Tween::Delay(float seconds) { WITH_CORE(core->delay = core->delayLeft = seconds); }
Tween& Tween::Loops(int count, LoopType type) {
    // Any negative count becomes -1, endless. Zero still plays once, as a pass is counted before
    // the count is compared.
    WITH_CORE(core->loops = count < 0 ? -1 : count; core->loopType = type);
}
Tween& Tween::Yoyo() {
    // There and back takes two passes, so 1 becomes 2, while 5 or endless stays. Calling `Loops`
    // afterwards without a type sets Restart again.
    WITH_CORE(core->loopType = LoopType::Yoyo; if (core->loops >= 0) core->loops = std::max(2, core->loops));
}
Tween& Tween::Forever() { WITH_CORE(core->loops = -1); }
Tween& Tween::Relative() { WITH_CORE(core->relative = true); }
Tween& Tween::Unscaled() { WITH_CORE(core->unscaled = true); }
Tween& Tween::Speed(float factor) { WITH_CORE(core->speed = factor); }
Tween& Tween::LinkTo(const Tracked& owner) { WITH_CORE(core->lifetime = owner.Id(); core->hasLifetime = true); }
Tween& Tween::OnStart(std::function<void()> callback) { WITH_CORE(core->onStart = std::move(callback)); }
Tween& Tween::OnUpdate(std::function<void()> callback) { WITH_CORE(core->onUpdate = std::move(callback)); }
Tween& Tween::OnStepComplete(std::function<void()> callback) { WITH_CORE(core->onStepComplete = std::move(callback)); }
Tween& Tween::OnComplete(std::function<void()> callback) { WITH_CORE(core->onComplete = std::move(callback)); }
Tween& Tween::OnKill(std::function<void()> callback) { WITH_CORE(core->onKill = std::move(callback)); }

// The value shows at once, even while a delay runs, and `hasFrom` keeps the engine from reading
// the target over it. The change towards the end is worked out once at the start, so call this
// before then.
Tween& Tween::From(glm::vec4 value) {
    WITH_CORE(core->start = value; core->hasFrom = true; if (core->write) core->write(value);
              else if (core->set) core->set(core->target, value));
}
Tween& Tween::From(float value) { return From(glm::vec4(value, 0, 0, 0)); }
Tween& Tween::From(glm::vec2 value) { return From(glm::vec4(value, 0, 0)); }
Tween& Tween::From(glm::vec3 value) { return From(glm::vec4(value, 0)); }

#undef WITH_CORE

bool Tween::IsActive() const {
    const TweenCore* core = Core();
    return core && core->alive;
}

// True only between completion and the freeing of the core; after that the handle is stale and
// this says false. Code that waits should test `IsActive` as well.
bool Tween::IsComplete() const {
    const TweenCore* core = Core();
    return core && core->complete;
}

bool Tween::IsPlaying() const {
    const TweenCore* core = Core();
    return core && core->alive && core->playing;
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* core = Core();
    if (!core) return 0;
    if (!includeLoops) return core->duration;
    // A delay of 0.5 and three loops of 2 seconds give 6.5. The speed factor isn't counted.
    return core->loops < 0 ? std::numeric_limits<float>::infinity()
                           : core->delay + core->duration * static_cast<float>(core->loops);
}

float Tween::Elapsed() const {
    const TweenCore* core = Core();
    return core ? core->elapsed + core->duration * static_cast<float>(core->completedLoops) : 0;
}

void Tween::Pause() {
    // The engine skips a paused tween whole, so its delay stands still too.
    if (TweenCore* core = Core()) core->playing = false;
}

void Tween::Play() {
    if (TweenCore* core = Core()) core->playing = true;
}

void Tween::Kill() {
    if (TweenCore* core = Core()) {
        TweenEngine::Instance().Kill(*core);
    }
}

void Tween::Complete() {
    if (TweenCore* core = Core()) TweenEngine::Instance().Complete(*core);
}

RoutineAwaiter Tween::operator co_await() const {
    // The condition holds its own copy of the handle, since this one may be a temporary. A
    // recycled core reads as inactive, so the wait ends then too.
    const Tween self = *this;
    RoutineAwaiter awaiter = Wait::Until([self] { return !self.IsActive() || self.IsComplete(); });
    awaiter.ready = !IsActive() || IsComplete();
    return awaiter;
}

TweenCore* Sequence::Editable() const {
    TweenCore* core = Core();
    // `updated` is set by the first advance, even one spent in the delay. The steps are sorted
    // once at the start, so a later one would land out of order.
    if (core && core->updated) {
        Log::Error("A sequence can't be changed after it has started");
        return nullptr;
    }
    return core;
}

void Sequence::Place(float at, TweenCore* child) {
    TweenCore* core = Editable();
    if (!core || !child || child == core) return;
    TweenEngine::Instance().Adopt(*child, *core);
    core->items.push_back({at, child});
    // A child at 1 with a delay of 0.5 and two loops of 2 seconds is 4.5 long, so the sequence
    // lasts at least 5.5. An early, short step never shortens it.
    const float length = child->delay + child->duration * static_cast<float>(std::max(1, child->loops));
    core->duration = std::max(core->duration, at + length);
    // Kept in the handle, not in the core, so each copy of a sequence handle remembers its own
    // last start.
    _lastStart = at;
}

Sequence& Sequence::Append(Tween tween) {
    if (TweenCore* core = Editable()) Place(core->duration, tween.Core());
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // Intervals and callbacks don't move `_lastStart`: after a tween at 2 and an appended
    // interval, this still starts at 2.
    Place(_lastStart, tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    Place(at, tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    TweenCore* core = Editable();
    TweenCore* child = tween.Core();
    if (!core || !child) return *this;
    const float length = child->delay + child->duration * static_cast<float>(std::max(1, child->loops));
    // The steps already there move before the new one is placed, or it would move with them. With
    // a length of 1.5, steps at 0 and 2 go to 1.5 and 3.5.
    for (SequenceItem& item : core->items) item.at += length;
    core->duration += length;
    Place(0, child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No step is stored for a gap; the longer duration alone makes the sequence wait, also at its
    // very end.
    if (TweenCore* core = Editable()) core->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenCore* core = Editable()) {
        for (SequenceItem& item : core->items) item.at += seconds;
        core->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenCore* core = Editable()) return InsertCallback(core->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    return InsertCallback(_lastStart, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (TweenCore* core = Editable()) {
        SequenceItem item;
        item.at = at;
        item.callback = std::move(callback);
        core->items.push_back(std::move(item));
        // A callback takes no time, so the sequence only has to reach it. One placed exactly at
        // the end still runs, because a step is due once the time equals its start.
        core->duration = std::max(core->duration, at);
    }
    return *this;
}
