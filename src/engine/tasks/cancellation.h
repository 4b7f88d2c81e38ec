#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

/// What a cancelled task ends with: its awaiter gets this exception in place of a result.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("The task was cancelled") {}
};

struct CancellationState;
struct CancellationEntry;

/// Keeps a callback registered with a token for as long as it lives; moving it moves the registration.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration();

    void Reset();

private:
    friend class CancellationToken;

    std::weak_ptr<CancellationState> _state;
    std::shared_ptr<CancellationEntry> _entry;
};

/// Lets work see whether it should stop. A default token is never cancelled. Copies share one source, and reading a
/// token is safe from any thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    bool CanBeCancelled() const { return _state != nullptr; }
    /// Throws `TaskCancelled` once cancellation has been asked for.
    void ThrowIfCancellationRequested() const;

    /// Runs `callback` when the source is cancelled, on the thread that cancels it, or at once when it is cancelled
    /// already. A registration dropped before that keeps the callback from ever running.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<CancellationState> _state;
};

/// Cancels the tokens it hands out, once and for good. Cancel it on the main thread: the tasks bound to its
/// tokens end from the callbacks it runs.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    /// Runs every registered callback, in the order they were registered; later calls do nothing.
    void Cancel();

private:
    std::shared_ptr<CancellationState> _state;
};
