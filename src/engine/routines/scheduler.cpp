/*
 * Drives coroutines from frame to frame. Start and Adopt give a frame a stack record and run its
 * first step; an awaiter then leaves a wait in that record, and Step or StepEndOfFrame resumes the
 * innermost frame once the wait is over. End destroys the frames and raises the record's
 * generation, which makes older handles stale. Ended records stay listed in _running until Collect
 * moves them to _free for reuse, so the passes can walk the list by index while routines start and
 * stop others.
 */
#include "engine/routines/scheduler.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/tweens/tween.h"
#include "platform/log.h"

RoutineScheduler::~RoutineScheduler() {
    // A finished stack has had its frames destroyed in End, so what remains here is the suspended
    // ones.
    for (RoutineStack* stack : _running)
        if (!stack->finished && stack->outer) stack->outer.destroy();
}

RoutineScheduler& RoutineScheduler::Instance() { return World::Current().Routines(); }

RoutineStack& RoutineScheduler::NewStack(std::coroutine_handle<> frame, Component* owner) {
    RoutineStack* stack;
    if (_free.empty()) {
        // Records stay allocated for the scheduler's life, even when free, because a handle kept
        // after its routine's end still reads the generation through its pointer.
        _stacks.push_back(std::make_unique<RoutineStack>());
        stack = _stacks.back().get();
    } else {
        stack = _free.back();
        _free.pop_back();
    }
    // The generation outlives the reset. Starting again from 1 would let a handle to an earlier
    // routine match the new one.
    const uint32_t generation = stack->generation;
    *stack = RoutineStack{};
    stack->generation = generation;
    stack->outer = stack->current = frame;
    stack->owner = owner;
    if (owner) stack->ownerId = owner->Id();
    _running.push_back(stack);
    return *stack;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    // Release empties the Routine, so its destructor leaves the frame alone. A moved-from Routine
    // has no frame and gives an empty handle.
    auto frame = routine.Release();
    if (!frame) return {};
    RoutineStack& stack = NewStack(frame, owner);
    frame.promise().stack = &stack;
    // Made before the first step: a routine that ends within it raises the generation, and a
    // handle made afterwards would match the next routine to reuse the record.
    RoutineHandle handle(&stack);
    Resume(stack);
    return handle;
}

RoutineHandle RoutineScheduler::Adopt(std::coroutine_handle<> frame, RoutinePromiseBase& promise, Component* owner) {
    RoutineStack& stack = NewStack(frame, owner);
    promise.stack = &stack;
    RoutineHandle handle(&stack);
    Resume(stack);
    return handle;
}

void RoutineScheduler::ResumeNow(RoutineHandle handle) {
    if (!handle.IsRunning()) return;
    RoutineStack& stack = *handle.Stack();
    if (stack.running) return;
    if (stack.owner && !stack.ownerId.IsAlive())
        End(stack);
    else
        Resume(stack);
}

void RoutineScheduler::Resume(RoutineStack& stack) {
    // Only the kind matters once the wait is over; a condition is let go, with whatever it holds.
    stack.wait.kind = RoutineWait::Kind::None;
    if (stack.wait.condition) stack.wait.condition = nullptr;
    stack.running = true;
    // Resumes the innermost frame. When a nested routine ends, its final suspend passes control
    // straight to its parent, so one call here can run through several frames.
    stack.current.resume();
    // Cleared before End, which leaves the frames undestroyed while the stack counts as running.
    stack.running = false;
    if (stack.outer.done() || stack.stopRequested)
        End(stack);
    else if (stack.wait.kind == RoutineWait::Kind::EndOfFrame)
        _endOfFrameWaits = true;
}

void RoutineScheduler::End(RoutineStack& stack) {
    if (stack.finished) return;
    // Set before the frames go, so that a destructor in them that calls Stop on this routine finds
    // nothing left to do.
    stack.finished = true;
    stack.wait = {};
    if (stack.running) return;  // it ends itself at its next wait
    // Destroying the outermost frame is enough: a nested Routine lives in the frame that awaits
    // it, and its destructor destroys its own frame in turn.
    stack.outer.destroy();
    stack.outer = stack.current = {};
    ++stack.generation;
    _needsCollect = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.IsRunning()) return;
    RoutineStack& stack = *handle.Stack();
    if (stack.running) {
        // A frame can't be destroyed while its code is executing; Resume sees the request once the
        // routine suspends.
        stack.stopRequested = true;
        return;
    }
    End(stack);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    // By index, since destroying a frame runs destructors, and one that starts a routine would
    // append to _running.
    for (size_t i = 0; i < _running.size(); ++i) {
        RoutineStack& stack = *_running[i];
        if (stack.owner != &owner || stack.finished) continue;
        if (stack.running)
            stack.stopRequested = true;
        else
            End(stack);
    }
}

bool RoutineScheduler::IsDue(const RoutineStack& stack) const {
    const RoutineWait& wait = stack.wait;
    switch (wait.kind) {
        // Resume sets this kind before running the frame, so it remains when the routine suspended
        // without recording a wait; it then goes on at the next pass.
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::Frames: return Time::FrameCount() >= wait.frame;
        case RoutineWait::Kind::ScaledTime: return Time::PreciseNow() >= wait.time;
        case RoutineWait::Kind::RealTime: return Time::PreciseRealNow() >= wait.time;
        // The frame is compared first, which keeps the condition from being called in the frame
        // the wait began.
        case RoutineWait::Kind::Condition: return Time::FrameCount() >= wait.frame && wait.condition();
        case RoutineWait::Kind::EndOfFrame: return false;
        case RoutineWait::Kind::Routine:
            // The generation covers a record already reused, where finished is false again for the
            // new routine.
            return wait.routine->generation != wait.routineGeneration || wait.routine->finished;
    }
    return true;
}

void RoutineScheduler::Step() {
    // Routines started during the pass had their first step already; they are due from the next frame on.
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineStack& stack = *_running[i];
        if (stack.finished || stack.running) continue;
        if (stack.owner && !stack.ownerId.IsAlive()) {
            End(stack);
            continue;
        }
        // Stays false when the check throws, so a failing condition does not resume the routine.
        bool due = false;
        Log::Guarded("a routine's wait", [&] { due = IsDue(stack); });
        if (due) Resume(stack);
    }
    if (_needsCollect) Collect();
}

void RoutineScheduler::StepEndOfFrame() {
    // Most frames nobody waits for the end of the frame: skip the pass over every routine then.
    if (!std::exchange(_endOfFrameWaits, false)) return;
    const size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineStack& stack = *_running[i];
        if (!stack.finished && !stack.running && stack.wait.kind == RoutineWait::Kind::EndOfFrame &&
            stack.wait.frame <= Time::FrameCount())
            Resume(stack);
    }
    if (_needsCollect) Collect();
}

void RoutineScheduler::Collect() {
    std::erase_if(_running, [this](RoutineStack* stack) {
        if (!stack->finished || stack->running) return false;
        // A record becomes reusable just as it leaves _running, so it is not listed there twice.
        _free.push_back(stack);
        return true;
    });
    _needsCollect = false;
}

// After this returns the coroutine goes to its final suspend as if it had ended normally, so a
// routine awaiting this one continues.
void Routine::promise_type::unhandled_exception() { Log::CurrentException("a routine"); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

namespace Wait {

RoutineAwaiter Frames(int count) {
    RoutineAwaiter awaiter;
    awaiter.ready = count <= 0;
    awaiter.wait.kind = RoutineWait::Kind::Frames;
    // In frame 10, Frames(3) is due from frame 13 on.
    awaiter.wait.frame = Time::FrameCount() + count;
    return awaiter;
}

RoutineAwaiter Seconds(float seconds) {
    RoutineAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::ScaledTime;
    // ready stays false, so even 0 seconds suspends the routine until a pass finds it due.
    awaiter.wait.time = Time::PreciseNow() + seconds;
    return awaiter;
}

RoutineAwaiter RealSeconds(float seconds) {
    RoutineAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::RealTime;
    awaiter.wait.time = Time::PreciseRealNow() + seconds;
    return awaiter;
}

RoutineAwaiter Until(std::function<bool()> condition) {
    RoutineAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::Condition;
    awaiter.wait.frame = Time::FrameCount() + 1;
    awaiter.wait.condition = std::move(condition);
    return awaiter;
}

RoutineAwaiter While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

RoutineAwaiter EndOfFrame() {
    RoutineAwaiter awaiter;
    awaiter.wait.kind = RoutineWait::Kind::EndOfFrame;
    awaiter.wait.frame = Time::FrameCount();
    return awaiter;
}

RoutineAwaiter For(const Tween& tween) {
    auto done = [tween] { return !tween.IsActive() || tween.IsComplete(); };
    // Until gets a copy of the check, which leaves done usable below; a tween already over then
    // doesn't suspend the caller at all.
    RoutineAwaiter awaiter = Until(done);
    awaiter.ready = done();
    return awaiter;
}

RoutineAwaiter For(RoutineHandle routine) {
    RoutineAwaiter awaiter;
    // An empty handle counts as ended, so IsDue is not reached with a null routine.
    awaiter.ready = !routine.IsRunning();
    awaiter.wait.kind = RoutineWait::Kind::Routine;
    awaiter.wait.routine = routine.Stack();
    awaiter.wait.routineGeneration = routine.Generation();
    return awaiter;
}

}  // namespace Wait
