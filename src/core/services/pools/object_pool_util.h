#pragma once

#include <functional>
#include <vector>

#include "core/services/pools/object_pool.h"
#include "engine/scene/object.h"

/// Basic pools of objects that a feature builds in code. A template is a builder: a function that makes the object
/// under a given parent and returns its component. Taking activates the item's object and returning deactivates it;
/// nothing else is reset, so the taker places and configures what it takes.
namespace ObjectPoolUtil {

template <class T>
using Builder = std::function<T&(Object& parent)>;

/// Items are built under `container` on demand (nothing is made until the first take or `Prewarm`); returning an item
/// twice throws; up to 10000 inactive items are kept.
template <class T>
ObjectPool<T> CreateBasicPool(Builder<T> build, Object& container) {
    Ref<Object> parent(container);
    typename ObjectPool<T>::Hooks hooks{
        .create = [build = std::move(build), parent]() -> T& { return build(*parent); },
        .onGet = [](T& item) { item.GetObject().SetActive(true); },
        .onRelease = [](T& item) { item.GetObject().SetActive(false); },
        .onDestroy = [](T& item) { Destroy(item.GetObject()); },
    };
    return ObjectPool<T>(std::move(hooks), true, 10, 10000);
}

/// Destroys what the pool holds, then takes `itemsAmount` items and returns them in the order taken, so it holds
/// exactly that many (as its maximum allows). Items out before the call stay out.
template <class T>
void Prewarm(ObjectPool<T>& pool, int itemsAmount) {
    pool.Clear();
    std::vector<T*> taken;
    taken.reserve(static_cast<size_t>(std::max(itemsAmount, 0)));
    for (int i = 0; i < itemsAmount; ++i) taken.push_back(&pool.Get());
    for (T* item : taken) pool.Release(*item);
}

}  // namespace ObjectPoolUtil
