/*
 * Records how a task ended and brings that outcome to the routines waiting for it. AddWaiter parks
 * a stack with two ways on: WakeWaiters resumes it as the task finishes, or else its wait
 * condition finds done set.
 */
#include "engine/tasks/task.h"

#include "engine/routines/scheduler.h"
#include "engine/time/time.h"
#include "platform/log.h"

namespace TaskDetail {

StateBase::~StateBase() {
    if (!error || observed || cancelled) return;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Log::CurrentException("a task that nobody awaited");
    }
}

void StateBase::FailWithCurrent() {
    // Needs an exception being handled: without one, the bare throw below ends the program. done
    // stays unset here; final_suspend sets it.
    error = std::current_exception();
    try {
        throw;
    } catch (const TaskCancelled&) {
        cancelled = true;
    } catch (...) {
    }
}

void StateBase::Cancel() {
    done = true;
    cancelled = true;
    // Stored so that Rethrow gives awaiters TaskCancelled. Waiters aren't resumed here.
    error = std::make_exception_ptr(TaskCancelled());
}

void StateBase::WakeWaiters() {
    if (waiters.empty()) return;
    RoutineScheduler& scheduler = RoutineScheduler::Instance();
    // The list is emptied before the first resume, so a waiter that changes it can't upset the
    // loop.
    for (const RoutineHandle& waiter : std::exchange(waiters, {})) scheduler.ResumeNow(waiter);
}

void StateBase::Rethrow() {
    observed = true;
    if (error) std::rethrow_exception(error);
}

void StateBase::AddWaiter(RoutineStack& stack, const std::shared_ptr<StateBase>& self) {
    const RoutineHandle waiter(&stack);
    waiters.push_back(waiter);
    // The fallback for a task that ended without finishing its frame (cancelled): the next pass sees it done.
    stack.wait.kind = RoutineWait::Kind::Condition;
    stack.wait.frame = Time::FrameCount();
    // The captured self keeps the state alive while the stack waits.
    stack.wait.condition = [self, waiter] {
        if (!self->done) return false;
        std::erase_if(self->waiters, [&](const RoutineHandle& other) {
            return other.Stack() == waiter.Stack() && other.Generation() == waiter.Generation();
        });
        return true;
    };
}

void AdoptFrame(std::coroutine_handle<> frame, RoutinePromiseBase& promise) {
    RoutineScheduler::Instance().Adopt(frame, promise);
}

void StopStack(RoutineStack& stack) { RoutineScheduler::Instance().Stop(RoutineHandle(&stack)); }

}  // namespace TaskDetail
