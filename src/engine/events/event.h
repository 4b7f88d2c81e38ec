#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/tracked.h"
#include "platform/log.h"

/// A list of listeners that a class raises, usually a static member of the class that raises it.
///
/// A listener is known by its owner and, for a member function, the member; it ends with its owner when the owner is
/// an engine object (anything with `Id()`). Listeners run in subscription order over a snapshot taken when the raise
/// begins: a listener added meanwhile waits for the next raise, one removed meanwhile still runs in this one. They may
/// subscribe, unsubscribe or raise again meanwhile. An exception in a listener is logged and ends only that listener.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Owner>
    void Add(Owner* owner, void (Owner::*member)(Args...)) {
        Append(owner, LifetimeOf(owner), KeyOf(member), [owner, member](Args... args) { (owner->*member)(args...); });
    }

    /// A listener that is not a member function; it is removed with `RemoveAll(owner)` or ends with its owner.
    template <class Owner, class Callback>
        requires std::is_invocable_v<Callback, Args...>
    void Add(Owner* owner, Callback&& callback) {
        Append(owner, LifetimeOf(owner), {}, std::function<void(Args...)>(std::forward<Callback>(callback)));
    }

    template <class Owner>
    void Remove(Owner* owner, void (Owner::*member)(Args...)) {
        const MemberKey key = KeyOf(member);
        for (Listener& listener : _listeners)
            if (!listener.removedAt && listener.owner == owner && listener.member == key) {
                MarkRemoved(listener);
                return;
            }
    }

    void RemoveAll(const void* owner) {
        // Marked first and compacted once: compacting inside the loop would skip the listener after each removal.
        for (Listener& listener : _listeners)
            if (!listener.removedAt && listener.owner == owner) listener.removedAt = _epoch + 1;
        if (_raising == 0) Compact();
    }

    void Clear() {
        for (Listener& listener : _listeners)
            if (!listener.removedAt) listener.removedAt = _epoch + 1;
        if (_raising == 0) Compact();
    }

    bool HasListeners() const {
        for (const Listener& listener : _listeners)
            if (!listener.removedAt && listener.IsAlive()) return true;
        return false;
    }

    void Raise(Args... args) {
        const uint64_t raise = ++_epoch;
        ++_raising;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // A deque keeps its elements in place as listeners are added, so this call needs no copy.
            const Listener& listener = _listeners[i];
            if ((listener.removedAt && listener.removedAt <= raise) || !listener.IsAlive()) continue;
            Log::Guarded("an event listener", [&] { listener.call(args...); });
        }
        if (--_raising == 0) Compact();
    }

    void operator()(Args... args) { Raise(args...); }

private:
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        const void* owner;
        LifetimeId lifetime;
        bool tracked;
        MemberKey member;
        std::function<void(Args...)> call;
        uint64_t removedAt = 0;

        bool IsAlive() const { return !tracked || lifetime.IsAlive(); }
    };

    template <class Owner>
    static std::pair<bool, LifetimeId> LifetimeOf(Owner* owner) {
        if constexpr (requires { owner->Id(); })
            return {true, owner->Id()};
        else
            return {false, {}};
    }

    template <class Member>
    static MemberKey KeyOf(Member member) {
        static_assert(sizeof(Member) <= sizeof(MemberKey));
        MemberKey key{};
        std::memcpy(key.data(), &member, sizeof(Member));
        return key;
    }

    void Append(const void* owner, std::pair<bool, LifetimeId> lifetime, MemberKey member,
                std::function<void(Args...)> call) {
        _listeners.push_back({owner, lifetime.second, lifetime.first, member, std::move(call)});
    }

    void MarkRemoved(Listener& listener) {
        listener.removedAt = _epoch + 1;
        if (_raising == 0) Compact();
    }

    void Compact() {
        std::erase_if(_listeners, [](const Listener& listener) { return listener.removedAt || !listener.IsAlive(); });
    }

    std::deque<Listener> _listeners;
    uint64_t _epoch = 0;
    int _raising = 0;

public:
    /// The listeners as they are now, to be run later as they were: a button takes one when a press begins.
    class Snapshot {
    public:
        void Raise(Args... args) const {
            for (const Listener& listener : _listeners) {
                if (!listener.IsAlive()) continue;
                Log::Guarded("an event listener", [&] { listener.call(args...); });
            }
        }

    private:
        friend class Event;
        std::vector<Listener> _listeners;
    };

    Snapshot Capture() const {
        Snapshot snapshot;
        for (const Listener& listener : _listeners)
            if (!listener.removedAt && listener.IsAlive()) snapshot._listeners.push_back(listener);
        return snapshot;
    }
};
