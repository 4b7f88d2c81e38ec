#include "core/services/timing/interruption_manager.h"

#include <memory>
#include <optional>

#include "engine/scene/object.h"
#include "platform/log.h"

namespace {

Routine CallOnce(std::function<void()> callback) {
    if (callback) callback();
    co_return;
}

}  // namespace

void InterruptionManager::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
}

void InterruptionManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void InterruptionManager::OnEnable() {
    if (!_coroutineQueue.empty()) StartRunnerIfIdle();
}

void InterruptionManager::EnqueueCoroutine(Factory factory) { Enqueue(std::move(factory)); }

void InterruptionManager::EnqueueCallback(std::function<void()> callback) {
    Enqueue([callback = std::move(callback)] { return CallOnce(callback); });
}

void InterruptionManager::EnqueueEventInterruption(std::function<void()> eventInterruption) {
    Enqueue([this, eventInterruption = std::move(eventInterruption)] { return WaitForNotice(eventInterruption); });
}

void InterruptionManager::NotifyInterruptionComplete() {
    if (OnInterruptionComplete.HasListeners()) OnInterruptionComplete.Raise();
}

void InterruptionManager::Enqueue(Factory factory) {
    _coroutineQueue.push_back(std::move(factory));
    StartRunnerIfIdle();
}

void InterruptionManager::StartRunnerIfIdle() {
    // A runner that was ended from outside (the object went inactive) leaves the flag up; its handle tells.
    if (_isProcessing && (_startingRunner || _runner.IsRunning())) return;
    _isProcessing = false;
    if (!GetObject().ActiveInHierarchy()) return;  // picked up again in OnEnable
    _startingRunner = true;
    _runner = StartRoutine(RunQueue());
    _startingRunner = false;
}

Routine InterruptionManager::RunQueue() {
    _isProcessing = true;
    while (!_coroutineQueue.empty()) {
        Factory factory = std::move(_coroutineQueue.front());
        _coroutineQueue.pop_front();
        // A routine that throws is logged and ends by itself, handing control back here; a factory that throws
        // never made its routine, so it is caught here.
        std::optional<Routine> item;
        try {
            item.emplace(factory ? factory() : CallOnce({}));
        } catch (...) {
            Log::CurrentException("an interruption item");
            continue;
        }
        co_await std::move(*item);
    }
    _isProcessing = false;
}

Routine InterruptionManager::WaitForNotice(std::function<void()> eventInterruption) {
    // Shared, so a listener left behind when the item is cut short writes to a live flag.
    auto completed = std::make_shared<bool>(false);
    if (eventInterruption) eventInterruption();
    OnInterruptionComplete.Add(completed.get(), [completed] { *completed = true; });
    co_await Wait::Until([completed] { return *completed; });
    OnInterruptionComplete.RemoveAll(completed.get());
}
