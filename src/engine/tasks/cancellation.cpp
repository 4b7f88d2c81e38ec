/*
 * Carries a cancel request from a source to the callbacks registered through its tokens. Source
 * and tokens share one CancellationState; a registration points to it weakly and shares its entry
 * with the state's list. Cancel empties that list under the mutex but runs the callbacks after
 * unlocking, so a callback can reset or register without deadlock.
 */
#include "engine/tasks/cancellation.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/log.h"

struct CancellationEntry {
    std::function<void()> callback;
    std::atomic<bool> active = true;
};

struct CancellationState {
    std::atomic<bool> cancelled = false;
    std::mutex mutex;
    std::vector<std::shared_ptr<CancellationEntry>> entries;
};

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Without this the old entry would stay listed with nothing left to remove it.
        Reset();
        _state = std::move(other._state);
        _entry = std::move(other._entry);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() { Reset(); }

void CancellationRegistration::Reset() {
    if (!_entry) return;
    // Cleared before the list is touched: Cancel may have swapped the entry out already, and then
    // the erase finds nothing and this flag alone stops the callback.
    _entry->active = false;
    if (const auto state = _state.lock()) {
        std::lock_guard lock(state->mutex);
        std::erase(state->entries, _entry);
    }
    _entry.reset();
    _state.reset();
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCancelled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (!_state) return registration;
    auto entry = std::make_shared<CancellationEntry>();
    entry->callback = std::move(callback);
    {
        std::lock_guard lock(_state->mutex);
        // Cancel sets the flag under the same mutex, so an entry is either listed before the swap
        // or sees the flag here; none falls between.
        if (!_state->cancelled) {
            _state->entries.push_back(entry);
            registration._state = _state;
            registration._entry = std::move(entry);
            return registration;
        }
    }
    // Runs unlocked on the registering thread; what it throws reaches the caller of Register.
    entry->callback();
    return registration;
}

CancellationSource::CancellationSource() : _state(std::make_shared<CancellationState>()) {}

bool CancellationSource::IsCancellationRequested() const { return _state->cancelled; }

void CancellationSource::Cancel() {
    std::vector<std::shared_ptr<CancellationEntry>> entries;
    {
        std::lock_guard lock(_state->mutex);
        if (_state->cancelled) return;
        _state->cancelled = true;
        entries.swap(_state->entries);
    }
    // A callback may drop the registrations of those after it (a task that ends destroys its own).
    for (const auto& entry : entries)
        if (entry->active.exchange(false)) Log::Guarded("a cancellation callback", entry->callback);
}
