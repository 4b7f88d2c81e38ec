/*
 * Builds a pool from authored numbers and a named template, then passes takes and returns through
 * to it. CreatePool has to run before Get or Release, because both reach the pool through Pool(),
 * which throws until one exists.
 */
#include "core/services/pools/pool_data.h"

#include <fmt/format.h>

#include <vector>

#include "engine/scene/object.h"

void PoolData::Fields(Archive& archive) {
    archive("prefab", prefab);
    archive("startingAmount", startingAmount);
    archive("maxAmout", maxAmout);
}

// Looked up by name on every call, so a template registered again is used for the next item made.
const PoolTemplates::Template& PoolData::Template() const {
    const PoolTemplates::Template* found = PoolTemplates::Find(prefab);
    if (!found) throw std::logic_error("No pool template is registered as \"" + prefab + "\"");
    return *found;
}

void PoolData::CreatePool(Object& parent) {
    _index = 0;
    _parent = parent;
    // The create hook captures this object's address, so the PoolData must not move while its pool
    // lives.
    ObjectPool<PooledComponent>::Hooks hooks{
        .create = [this]() -> PooledComponent& { return Make(); },
        .onGet =
            [](PooledComponent& item) {
                item.GetObject().SetActive(true);
                item.GetFromPool();
            },
        .onRelease =
            [](PooledComponent& item) {
                item.GetObject().SetActive(false);
                item.ReleaseFromPool();
            },
        .onDestroy = [](PooledComponent& item) { Destroy(item.GetObject()); },
    };
    _pool = std::make_unique<ObjectPool<PooledComponent>>(std::move(hooks), true, startingAmount, maxAmout);

    std::vector<PooledComponent*> made;
    // Every item is taken before the first goes back; releasing inside this loop would let Get
    // hand the same item out again. With startingAmount 3, Make numbers them 0, 1 and 2.
    for (int i = 0; i < startingAmount; ++i) made.push_back(&_pool->Get());
    for (PooledComponent* item : made) _pool->Release(*item);
}

PooledComponent& PoolData::Make() {
    PooledComponent& item = Template().build(*_parent);
    item.GetObject().name = fmt::format("{} {}", PrefabName(), _index++);
    item.SetData(this);
    return item;
}

ObjectPool<PooledComponent>& PoolData::Pool() {
    if (!_pool) throw std::logic_error("Pool not initialized via PoolManager");
    return *_pool;
}

PooledComponent& PoolData::Get() { return Pool().Get(); }

void PoolData::Release(PooledComponent& item) { Pool().Release(item); }
