/*
 * Once a frame, newly made tweens join the running list, each free-standing one is advanced, and
 * those that ended go back to the pool. An advance uses up the delay, reads the start value once,
 * then plays as many passes as the time covers, easing the progress and writing a value. A
 * sequence writes nothing itself: it turns its progress into a time and advances its steps through
 * the same code. Callbacks may kill or create tweens at nearly any point, so `alive` is checked
 * again after them, new cores wait in a separate list, and nothing is freed while the pass runs.
 */
#include "engine/tweens/tween_engine.h"

#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// GLM's constructor takes w first, while the vector keeps it last.
glm::quat AsQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec4 AsVec(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// A swing out towards the punch, a smaller one back (scaled by elasticity), and so on, fading to rest at the end.
float PunchWave(float progress, float swingsPerSecond, float duration, float elasticity) {
    if (progress <= 0 || progress >= 1) return 0;
    // At least two, so there is a swing out and one back. For example, 10 per second over 0.5
    // seconds gives 5 swings; at progress 0.5 that is the middle of swing 2, which goes outwards
    // with a fade of 0.6, so the result is 0.6.
    const int swings = std::max(2, static_cast<int>(swingsPerSecond * duration));
    const float scaled = progress * static_cast<float>(swings);
    // Rounding can bring the product up to `swings` just before the end; the cap keeps the index
    // on the last swing.
    const int swing = std::min(swings - 1, static_cast<int>(scaled));
    const float within = scaled - static_cast<float>(swing);
    const float fade = 1 - static_cast<float>(swing) / static_cast<float>(swings);
    const float side = swing % 2 == 0 ? 1.f : -elasticity;
    return fade * side * std::sin(within * Pi);
}

// A repeatable pseudo-random value in [-1, 1] for a seed and an index.
float Noise(uint32_t seed, uint32_t index) {
    // The value depends on nothing but its arguments, so a shake can be worked out afresh at any
    // progress without storing its points.
    uint32_t x = seed * 0x9E3779B9u ^ (index + 1) * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // Dividing by half the 32-bit range gives 0 to 2, which is then moved down to -1 to 1.
    return static_cast<float>(x) / 2147483647.5f - 1.f;
}

glm::vec3 ShakeOffset(const TweenCore& core, float progress) {
    // Random points are set at even steps and joined by straight lines. With vibrato 10 over 0.5
    // seconds there are 5 steps, and progress 0.5 lies halfway between points 2 and 3, faded to
    // 0.6 and 0.4.
    const int steps = std::max(2, static_cast<int>(core.vibrato * core.duration));
    const float scaled = progress * static_cast<float>(steps);
    const int step = std::min(steps - 1, static_cast<int>(scaled));
    const auto at = [&](int index) -> glm::vec3 {
        // The first and last points are zero, so the shake leaves from the start value and comes
        // back to it even without a fade.
        if (index <= 0 || index >= steps) return glm::vec3(0);
        const float fade = core.fadeOut ? 1 - static_cast<float>(index) / static_cast<float>(steps) : 1.f;
        // Three indices a step, so each axis gets a number of its own.
        const uint32_t base = static_cast<uint32_t>(index) * 3;
        return glm::vec3(Noise(core.seed, base), Noise(core.seed, base + 1), Noise(core.seed, base + 2)) *
               glm::vec3(core.end) * fade;
    };
    return glm::mix(at(step), at(step + 1), scaled - static_cast<float>(step));
}

// The curve passes through `p1` at 0 and `p2` at 1; the outer points only bend it.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

glm::vec3 PathPoint(const TweenCore& core, size_t segment, float t) {
    const auto& p = core.points;
    if (!core.catmullRom) return glm::mix(p[segment], p[segment + 1], t);
    // The first and last legs lack a neighbour, so their own end point stands in for it. `segment
    // + 1` must be a valid index.
    const glm::vec3 before = segment == 0 ? p[0] : p[segment - 1];
    const glm::vec3 after = segment + 2 < p.size() ? p[segment + 2] : p[segment + 1];
    return CatmullRom(before, p[segment], p[segment + 1], after, t);
}

// Every shape but the plain lerp, which most tweens are and which the hot path does itself.
glm::vec4 ShapedValue(const TweenCore& core, float e) {
    switch (core.shape) {
        case TweenShape::Slerp: return AsVec(glm::slerp(AsQuat(core.start), AsQuat(core.end), e));
        case TweenShape::AxisAngle: {
            // Built from an angle rather than a target rotation, so 720 degrees really makes two
            // turns. Multiplying on the right turns about the axis as the start rotation has it.
            const glm::quat turn = glm::angleAxis(glm::radians(core.end.w * e), glm::vec3(core.end));
            return AsVec(AsQuat(core.start) * turn);
        }
        case TweenShape::Punch:
            return core.start + core.end * PunchWave(e, core.vibrato, core.duration, core.elasticity);
        case TweenShape::Shake: return core.start + glm::vec4(ShakeOffset(core, e), 0);
        case TweenShape::Jump: {
            // With two hops, e = 0.25 is the middle of the first, where 4 x 0.5 x 0.5 makes the
            // lift exactly `power`. From 1 on there is no lift, so an ease that overshoots doesn't
            // begin another hop.
            const float hop = e * static_cast<float>(core.count);
            const float within = hop - std::floor(hop);
            const float lift = e >= 1 ? 0.f : core.power * 4 * within * (1 - within);
            return core.start + core.change * e + glm::vec4(0, lift, 0, 0);
        }
        case TweenShape::Path: {
            // `pathLengths` holds the running distance at each point. With 0, 3 and 4, e = 0.9 is
            // a distance of 3.6, which falls in the second leg at 0.6 of its span.
            const float total = core.pathLengths.back();
            const float distance = e * total;
            size_t segment = 0;
            while (segment + 2 < core.pathLengths.size() && core.pathLengths[segment + 1] < distance) ++segment;
            const float span = core.pathLengths[segment + 1] - core.pathLengths[segment];
            // The end is pinned to the last point whatever rounding did, and a leg of no length
            // doesn't divide by zero.
            const float t = e >= 1 ? 1.f : span > 0 ? (distance - core.pathLengths[segment]) / span : 1.f;
            return glm::vec4(PathPoint(core, segment, t), 0);
        }
        case TweenShape::Lerp:
        case TweenShape::Sequence: break;
    }
    return core.start + core.change * e;
}

// Periods are authored in seconds; the ease wants them as a share of the tween. Zero means the ease's own.
float Eased(const TweenCore& core, float progress) {
    if (core.customEase) return core.customEase(progress);
    if (core.ease.shape.period == 0 || core.duration <= 0)
        return Eases::Evaluate(core.ease.ease, progress, core.ease.shape);
    // Changed on a copy, as this runs at every write and the stored period must stay in seconds. A
    // period of 0.3 in a 1.5 second tween becomes 0.2.
    EaseShape shape = core.ease.shape;
    shape.period /= core.duration;
    return Eases::Evaluate(core.ease.ease, progress, shape);
}

}  // namespace

TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

TweenEngine& TweenEngine::Instance() { return World::Current().Tweens(); }

void TweenEngine::Reserve(size_t cores) {
    _free.reserve(cores);
    _running.reserve(cores);
    _added.reserve(cores);
    // The cores already free are handed out first, then the new ones in the order they were made.
    std::vector<TweenCore*> made;
    while (_pool.size() < cores) {
        _pool.push_back(std::make_unique<TweenCore>());
        made.push_back(_pool.back().get());
    }
    // `Create` takes from the back. With X free and A, B, C just made, the list reads C, B, A, X
    // and hands out X, A, B, C.
    _free.insert(_free.begin(), made.rbegin(), made.rend());
}

TweenCore& TweenEngine::Create() {
    TweenCore* core;
    if (_free.empty()) {
        // Each core has its own allocation, so pointers in handles, lists and steps stay valid
        // when the pool grows.
        _pool.push_back(std::make_unique<TweenCore>());
        core = _pool.back().get();
    } else {
        core = _free.back();
        _free.pop_back();
    }
    // The generation has to outlive the reset, or handles from the core's earlier use would match
    // again.
    const uint32_t generation = core->generation;
    *core = TweenCore{};
    core->generation = generation;
    core->alive = true;
    // Not put in `_running` directly: a callback may create tweens while `Update` walks that list,
    // and growing it would break the walk.
    _added.push_back(core);
    return *core;
}

Sequence TweenEngine::NewSequence() {
    TweenCore& core = Create();
    core.shape = TweenShape::Sequence;
    // With a linear ease the steps keep their own timing; another ease would warp the whole
    // timeline.
    core.ease.ease = ::Ease::Linear;
    return Sequence(&core);
}

void TweenEngine::Adopt(TweenCore& child, TweenCore& sequence) {
    // A parent is enough to make `Update` pass over the child; the next `Collect` drops it from
    // the running list without freeing it.
    child.parent = &sequence;
    // Inside a sequence a tween can't loop for ever: the sequence would never reach its next step.
    if (child.loops < 0) child.loops = 1;
}

void TweenEngine::Update(float delta, float unscaledDelta) {
    _running.insert(_running.end(), _added.begin(), _added.end());
    _added.clear();
    _updating = true;
    bool ended = false;
    for (TweenCore* core : _running) {
        if (core->alive && !core->parent && core->playing) {
            try {
                Advance(*core, core->unscaled ? unscaledDelta : delta);
            } catch (...) {
                // A tween that throws is dropped without its completion callback, and the rest of
                // the list still runs.
                Log::CurrentException("a tween");
                core->alive = false;
            }
        }
        // Checked after each advance. A tween killed by a callback further down the list, once
        // passed, is collected on a later pass.
        ended = ended || !core->alive || core->parent;
    }
    _updating = false;
    // Most frames no tween ends: the running list is then left as it is.
    if (ended) Collect();
}

void TweenEngine::Collect() {
    std::erase_if(_running, [this](TweenCore* core) {
        if (core->parent) return true;  // its sequence owns it now
        if (core->alive) return false;
        Free(*core);
        return true;
    });
}

// Steps aren't in the running list for long, so the sequence has to return them. The parent
// pointer is left set, so a step still listed is dropped by `Collect` rather than freed twice.
void TweenEngine::Free(TweenCore& core) {
    for (SequenceItem& item : core.items)
        if (item.tween) Free(*item.tween);
    core.alive = false;
    ++core.generation;
    core.items.clear();
    // Cleared now rather than at reuse, so captured objects aren't kept alive by a core lying in
    // the pool.
    core.write = nullptr;
    core.customEase = nullptr;
    core.onStart = core.onUpdate = core.onStepComplete = core.onComplete = core.onKill = nullptr;
    _free.push_back(&core);
}

void TweenEngine::Kill(TweenCore& core) {
    if (!core.alive) return;
    core.alive = false;
    for (SequenceItem& item : core.items)
        if (item.tween) item.tween->alive = false;
    if (core.parent) return;  // freed with its sequence
    // During an update the list is being walked, so the dead core is only marked and is collected
    // after the pass. A core still in `_added` waits until the next update has merged it.
    if (!_updating) Collect();
}

void TweenEngine::Complete(TweenCore& core) {
    if (!core.alive || core.complete) return;
    // An endless tween is given an end: the pass it is in.
    if (core.loops < 0) core.loops = core.completedLoops + 1;
    core.delayLeft = 0;
    // A delta far longer than any real duration. It stays huge after each pass is subtracted, so
    // the loop count is what stops it. Pausing has no effect here, since only `Update` looks at
    // `playing`.
    Advance(core, std::numeric_limits<float>::max() / 4);
}

int TweenEngine::KillAll(const void* key, bool complete) {
    int killed = 0;
    for (auto* list : {&_running, &_added})
        for (size_t i = 0; i < list->size(); ++i) {
            TweenCore& core = *(*list)[i];
            if (!core.alive || core.parent || core.key != key) continue;
            if (complete) Complete(core);
            Kill(core);
            ++killed;
        }
    return killed;
}

bool TweenEngine::IsTweening(const void* key) const {
    // Tweens made since the last pass are still in `_added`, so both lists count. A paused tween
    // doesn't.
    for (const auto* list : {&_running, &_added})
        for (const TweenCore* core : *list)
            if (core->alive && !core->parent && core->playing && core->key == key) return true;
    return false;
}

size_t TweenEngine::ActiveCount() const {
    const auto count = [](const std::vector<TweenCore*>& list) {
        return std::ranges::count_if(list, [](const TweenCore* core) { return core->alive && !core->parent; });
    };
    return static_cast<size_t>(count(_running) + count(_added));
}

void TweenEngine::Advance(TweenCore& core, float delta) {
    if (!core.alive || core.complete) return;
    // Checked before anything touches `target`, which may point to freed memory once its owner is
    // gone. The tween ends without callbacks.
    if (core.hasLifetime && !core.lifetime.IsAlive()) {
        core.alive = false;
        return;
    }
    core.updated = true;
    // Applied before the delay, so speed shortens or stretches the wait as well.
    delta *= core.speed;
    if (core.delayLeft > 0) {
        if (delta < core.delayLeft) {
            core.delayLeft -= delta;
            return;
        }
        // Time beyond the delay isn't lost: with 0.2 left and a delta of 0.5, the tween starts 0.3
        // in.
        delta -= core.delayLeft;
        core.delayLeft = 0;
    }
    if (!core.started) {
        core.started = true;
        // Read after the delay, so motion begins from where the target is by then, not from where
        // it was when the tween was made.
        ReadStart(core);
        if (core.onStart) core.onStart();
        if (!core.alive) return;
    }
    core.elapsed += delta;
    // One frame can cover several passes. With a duration of 0.1, a delta of 0.25 and loops to
    // spare, two passes finish and the third stands at 0.05.
    while (core.alive) {
        if (core.elapsed < core.duration) {
            Apply(core, core.elapsed / core.duration);
            if (core.onUpdate && core.alive) core.onUpdate();
            return;
        }
        // Taken first, because `FinishLoop` overwrites `elapsed`.
        const float leftover = core.elapsed - core.duration;
        FinishLoop(core);
        if (core.complete || !core.alive) return;
        core.elapsed = leftover;
        // A loop of no length finishes once a frame, not for ever within one.
        if (core.duration <= 0) return;
    }
}

void TweenEngine::FinishLoop(TweenCore& core) {
    core.elapsed = core.duration;
    // The end is written before the pass is counted, as `Apply` tells a yoyo's direction from the
    // count.
    Apply(core, 1);
    if (!core.alive) return;
    ++core.completedLoops;
    if (core.onUpdate) core.onUpdate();
    if (core.onStepComplete && core.alive) core.onStepComplete();
    if (!core.alive) return;
    if (core.loops >= 0 && core.completedLoops >= core.loops) {
        // Set before the callback, so calling `Complete` from within it does nothing. `alive`
        // falls only afterwards, so the handle still reads as active there.
        core.complete = true;
        if (core.onComplete) core.onComplete();
        core.alive = false;
        return;
    }
    Rewind(core);
}

void TweenEngine::Rewind(TweenCore& core) {
    core.elapsed = 0;
    if (core.loopType == LoopType::Incremental && !core.IsSequence()) {
        // A move from 0 to 10 next runs from 10 to 20.
        core.start += core.change;
        core.end += core.change;
    }
    for (SequenceItem& item : core.items) {
        item.done = false;
        item.consumed = 0;
        if (!item.tween) continue;
        TweenCore& child = *item.tween;
        // `started` and `startRead` stay set, so on a replay the child doesn't run `onStart` or
        // read its target again. A step whose owner is gone stays dead.
        child.complete = false;
        child.alive = !child.hasLifetime || child.lifetime.IsAlive();
        child.elapsed = 0;
        child.completedLoops = 0;
        child.delayLeft = child.delay;
        Rewind(child);
    }
}

void TweenEngine::ReadStart(TweenCore& core) {
    if (core.startRead) return;
    core.startRead = true;
    if (core.IsSequence()) {
        // Steps that fall due in the same frame run in time order, and in the order they were added at one time.
        for (size_t i = 0; i < core.items.size(); ++i) core.items[i].order = static_cast<int>(i);
        std::ranges::sort(core.items, {}, [](const SequenceItem& item) { return std::pair(item.at, item.order); });
        return;
    }
    if (!core.hasFrom && core.get) core.start = core.get(core.target);
    // Done before the change is taken: a start of 5 and a relative 3 give an end of 8 and a change
    // of 3.
    if (core.relative) core.end += core.start;
    core.change = core.end - core.start;
    if (core.shape == TweenShape::Path) {
        // The start is known only now, so it goes in front here. Three given points make three
        // legs and four running lengths.
        core.points.insert(core.points.begin(), glm::vec3(core.start));
        core.pathLengths.assign(1, 0.f);
        for (size_t i = 0; i + 1 < core.points.size(); ++i) {
            // Sampled, so a curved leg gets its true share of the time.
            float length = 0;
            glm::vec3 last = core.points[i];
            for (int s = 1; s <= 8; ++s) {
                const glm::vec3 next = PathPoint(core, i, static_cast<float>(s) / 8);
                length += glm::length(next - last);
                last = next;
            }
            core.pathLengths.push_back(core.pathLengths.back() + length);
        }
    }
}

void TweenEngine::Apply(TweenCore& core, float progress) {
    const bool backwards = core.loopType == LoopType::Yoyo && core.completedLoops % 2 == 1;
    // Every second pass runs the same curve mirrored: 0.25 of the way into it shows the value at
    // 0.75.
    if (backwards) progress = 1 - progress;
    const float eased = Eased(core, progress);
    if (core.IsSequence())
        AdvanceItems(core, (backwards ? progress : eased) * core.duration);
    else
        ApplyValue(core, eased);
}

void TweenEngine::ApplyValue(TweenCore& core, float e) {
    // Start plus the whole change can miss the end by a rounding, so the end of a lerp is written as it was given.
    const glm::vec4 value = core.shape != TweenShape::Lerp ? ShapedValue(core, e)
                            : e == 1.f                     ? core.end
                                                           : core.start + core.change * e;
    if (core.write)
        core.write(value);
    else if (core.set)
        core.set(core.target, value);
}

void TweenEngine::AdvanceItems(TweenCore& sequence, float time) {
    // A callback may kill the sequence, and the steps after it must then not run.
    for (size_t i = 0; i < sequence.items.size() && sequence.alive; ++i) {
        SequenceItem& item = sequence.items[i];
        if (item.done || time < item.at) continue;
        if (!item.tween) {
            // Marked before the call, so a callback that completes this same sequence doesn't set
            // itself off again.
            item.done = true;
            if (item.callback) Log::Guarded("a sequence callback", item.callback);
            continue;
        }
        const float local = time - item.at;
        // At the sequence's end every step runs out, whatever float rounding left over, so each writes its end.
        const bool last = time >= sequence.duration;
        // `Advance` takes a delta, so `consumed` remembers how much the step has had. A step at 1
        // seen at times 1.2 and 1.5 gets 0.2 and then 0.3.
        const float step = last ? std::numeric_limits<float>::max() / 4 : local - item.consumed;
        item.consumed = local;
        Advance(*item.tween, step);
        if (item.tween->complete || !item.tween->alive) item.done = true;
    }
}
