#pragma once

#include <utility>

#include "engine/events/event.h"

namespace KivoGames::Orvex {

/// One remote variable: its current value and a change event. The live-ops update sets the value of the holder that
/// readers already have, so a subscriber hears every change and a reader always sees the latest value. Main thread.
template <class T>
class Observable {
public:
    Event<T> ValueChanged;

    Observable() = default;
    explicit Observable(T value) { SetValue(std::move(value)); }
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    /// Stores the value and raises `ValueChanged` with it; false, and nothing raised, when it equals the current one.
    bool SetValue(T value) {
        if (value == _value) return false;
        _value = std::move(value);
        ValueChanged.Raise(_value);
        return true;
    }

    /// Listens to changes; with `notifyOnSubscribe` the listener also hears the current value at once.
    template <class Owner>
    void Subscribe(Owner* owner, void (Owner::*listener)(T), bool notifyOnSubscribe) {
        ValueChanged.Add(owner, listener);
        if (notifyOnSubscribe) (owner->*listener)(_value);
    }
    template <class Owner, class Callback>
    void Subscribe(Owner* owner, Callback&& listener, bool notifyOnSubscribe) {
        if (notifyOnSubscribe) listener(_value);
        ValueChanged.Add(owner, std::forward<Callback>(listener));
    }
    template <class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*listener)(T)) {
        ValueChanged.Remove(owner, listener);
    }
    void Unsubscribe(const void* owner) { ValueChanged.RemoveAll(owner); }

private:
    T _value{};
};

}  // namespace KivoGames::Orvex
