#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/scene/ref.h"

/// A stack of inactive items of one engine type, with hooks to make, take, return and destroy them. `Get` pops the
/// most recently returned item, or makes one when none is held (there is no limit on items out); `Release` pushes it
/// back, unless `maxSize` items are already held, in which case it is destroyed. With `collectionCheck` on, returning
/// an item that is already held throws `std::logic_error`. Items that went with their scene while held are passed
/// over. The pool does not own its items: their objects belong to the scene. Main thread only.
template <class T>
class ObjectPool {
public:
    struct Hooks {
        std::function<T&()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    ObjectPool(Hooks hooks, bool collectionCheck, int defaultCapacity, int maxSize)
        : _hooks(std::move(hooks)), _collectionCheck(collectionCheck), _maxSize(maxSize) {
        if (!_hooks.create) throw std::invalid_argument("An object pool needs a way to make its items");
        if (defaultCapacity > 0) _inactive.reserve(static_cast<size_t>(defaultCapacity));
    }

    T& Get() {
        T* item = PopLiving();
        if (!item) {
            item = &_hooks.create();
            ++_countAll;
        }
        if (_hooks.onGet) _hooks.onGet(*item);
        return *item;
    }

    void Release(T& item) {
        if (_collectionCheck)
            for (const Ref<T>& held : _inactive)
                if (held.Get() == &item)
                    throw std::logic_error("Trying to release an object that has already been released to the pool.");
        if (_hooks.onRelease) _hooks.onRelease(item);
        if (CountInactive() < _maxSize) {
            _inactive.emplace_back(item);
        } else {
            --_countAll;
            if (_hooks.onDestroy) _hooks.onDestroy(item);
        }
    }

    /// Destroys every held item; items out stay out and may be returned later.
    void Clear() {
        for (const Ref<T>& held : std::exchange(_inactive, {}))
            if (T* item = held.Get()) {
                --_countAll;
                if (_hooks.onDestroy) _hooks.onDestroy(*item);
            }
    }

    int CountInactive() const {
        int count = 0;
        for (const Ref<T>& held : _inactive) count += held ? 1 : 0;
        return count;
    }
    /// Items made and not destroyed by the pool, in or out.
    int CountAll() const { return _countAll; }

private:
    T* PopLiving() {
        while (!_inactive.empty()) {
            Ref<T> held = _inactive.back();
            _inactive.pop_back();
            if (T* item = held.Get()) return item;
            --_countAll;  // it went with its scene
        }
        return nullptr;
    }

    Hooks _hooks;
    bool _collectionCheck;
    int _maxSize;
    int _countAll = 0;
    std::vector<Ref<T>> _inactive;
};
