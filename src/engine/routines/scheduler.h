#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

/// Runs every routine and task of the world. Main thread only.
///
/// A routine's first step runs inside `Start`. After that it is resumed once a frame, in `Step`, when what it waits
/// for has come, or in `StepEndOfFrame` for an end-of-frame wait. Stopping ends it at once when it is suspended;
/// a routine that stops itself runs on to its next wait and never resumes.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Instance();

    /// Starts `routine`; `owner` may be null (tasks). The owner must be alive.
    RoutineHandle Start(Routine routine, Component* owner);
    /// Starts a frame that is suspended at its start, as tasks hand theirs over: `promise` is the frame's, and
    /// learns its stack; the first step runs before this returns.
    RoutineHandle Adopt(std::coroutine_handle<> frame, RoutinePromiseBase& promise, Component* owner = nullptr);
    /// Resumes a suspended routine now, whatever it waits for, as a finished task wakes those that await it.
    /// Nothing happens to one that is running or has ended; one whose owner has gone ends instead.
    void ResumeNow(RoutineHandle handle);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);

    void Step();
    void StepEndOfFrame();

private:
    friend class World;

    RoutineStack& NewStack(std::coroutine_handle<> frame, Component* owner);
    void Resume(RoutineStack& stack);
    void End(RoutineStack& stack);
    bool IsDue(const RoutineStack& stack) const;
    void Collect();

    std::vector<std::unique_ptr<RoutineStack>> _stacks;
    std::vector<RoutineStack*> _free;
    std::vector<RoutineStack*> _running;
    bool _needsCollect = false;
    bool _endOfFrameWaits = false;  // some routine may have suspended on an end-of-frame wait since the last pass
};
