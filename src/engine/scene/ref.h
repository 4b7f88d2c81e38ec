#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/tracked.h"

/// A weak handle to an engine object. It reads as empty once its target is gone, and throws when used empty, so a
/// stale pointer is never dereferenced.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _id(target.Id()) {}
    Ref(T* target) : _target(target), _id(target ? target->Id() : LifetimeId{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null once it has gone.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return _id.IsAlive(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T& Checked() const {
        if (!_id.IsAlive()) throw std::logic_error(std::string("Empty Ref<") + typeid(T).name() + "> used");
        return *_target;
    }

    T* _target = nullptr;
    LifetimeId _id;
};
