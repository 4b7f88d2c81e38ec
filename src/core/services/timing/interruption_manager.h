#pragma once

#include <deque>
#include <functional>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

/// The main scene's one queue of timed presentation steps, run strictly one after another, first in first out: a
/// card's upgrade sequence plays to its end before the reveal goes on. An item is a routine factory, called only
/// when its turn comes; a callback item ends at once; an event item runs its action and then waits for
/// `NotifyInterruptionComplete`, from a later frame.
///
/// When the queue is idle, an enqueue runs the first item's first step before it returns. An item that throws is
/// logged and ended, and the queue goes on with the next. Deactivating the manager's object ends the running item
/// (its routine is the manager's); the queue picks up again with the next item once the object is active. The
/// queue lives and dies with the manager, which does not survive scene loads; a second manager destroys its object.
class InterruptionManager : public Component {
public:
    using Factory = std::function<Routine()>;

    static InterruptionManager* Instance() { return _instance; }

    Event<> OnInterruptionComplete;

    void EnqueueCoroutine(Factory factory);
    void EnqueueCallback(std::function<void()> callback);
    void EnqueueEventInterruption(std::function<void()> eventInterruption);
    void NotifyInterruptionComplete();

    /// True while an item runs or waits its turn.
    bool IsProcessing() const { return _isProcessing; }
    size_t QueuedCount() const { return _coroutineQueue.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Enqueue(Factory factory);
    void StartRunnerIfIdle();
    Routine RunQueue();
    Routine WaitForNotice(std::function<void()> eventInterruption);

    static inline InterruptionManager* _instance = nullptr;

    std::deque<Factory> _coroutineQueue;
    bool _isProcessing = false;
    bool _startingRunner = false;
    RoutineHandle _runner;
};
