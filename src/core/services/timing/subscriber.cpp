/*
 * Stores callbacks after a linear search for the same owner and member key, then runs them in
 * order through `Log::Guarded`.
 */
#include "core/services/timing/subscriber.h"

#include <algorithm>

#include "platform/log.h"

void Subscriber::Add(const void* owner, const Key& member, std::function<void()> call) {
    const bool held = std::ranges::any_of(
        _callbacks, [&](const Held& callback) { return callback.owner == owner && callback.member == member; });
    if (!held) _callbacks.push_back({owner, member, std::move(call)});
}

void Subscriber::UnsubscribeAll() {
    // By index: a callback may add another, which then runs too.
    for (size_t i = 0; i < _callbacks.size(); ++i) {
        // Copied, because a callback that adds another can reallocate the vector and destroy the
        // function while it runs.
        auto call = _callbacks[i].call;
        Log::Guarded("a Subscriber callback", call);
    }
}
