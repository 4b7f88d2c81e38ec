#pragma once

#include <memory>
#include <optional>

#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "engine/time/time.h"

/// A result that another party delivers later, once: a vendor's callback, an SDK's verdict. The first value set
/// stays; later ones are ignored. Shared by the waiter and the callbacks, so either may go first. Main thread only.
namespace Kivo::Sdk::Mediation {

template <class T>
class Pending {
public:
    /// False when a value was set already.
    bool TrySet(T value) {
        if (_value) return false;
        _value = std::move(value);
        return true;
    }
    const std::optional<T>& Value() const { return _value; }

private:
    std::optional<T> _value;
};

/// The value once it came, or none once `realSeconds` of real time passed without it.
template <class T>
Task<std::optional<T>> AwaitPending(std::shared_ptr<Pending<T>> pending, float realSeconds) {
    const double deadline = Time::PreciseRealNow() + realSeconds;
    if (!pending->Value())
        co_await Wait::Until([pending, deadline] { return pending->Value() || Time::PreciseRealNow() >= deadline; });
    co_return pending->Value();
}

}  // namespace Kivo::Sdk::Mediation
