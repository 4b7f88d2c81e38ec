#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "core/services/pools/object_pool.h"
#include "core/services/pools/pool_templates.h"
#include "core/services/pools/pooled_component.h"
#include "engine/data/archive.h"
#include "engine/data/resources.h"
#include "engine/scene/ref.h"

class Object;

/// An authored pool: one data object per template, named by `prefab` (see `PoolTemplates`). `PoolManager` creates its
/// pool when the scene starts, making `startingAmount` items at once, named "<template> <n>" with numbers that grow
/// with every item ever made; up to `maxAmout` inactive items are kept. The pool then lives in this object for the
/// rest of the run, and is replaced when a manager creates it again.
///
/// Misuse throws `std::logic_error` and ends the caller's operation: taking before the pool exists ("Pool not
/// initialized via PoolManager"), asking for a type other than the template's exact one, returning an item twice, or
/// naming a template that was never registered.
class PoolData : public Asset {
public:
    std::string prefab;
    int startingAmount = 50;
    int maxAmout = 10000;

    void Fields(Archive& archive) override;

    const std::string& PrefabName() const { return prefab; }
    bool HasPool() const { return _pool != nullptr; }

    /// Made by `PoolManager` only: (re)creates the pool with its items under `parent`.
    void CreatePool(Object& parent);

    PooledComponent& Get();
    template <class T>
    T& Get() {
        const std::type_info& made = TemplateType();
        if (typeid(T) != made)
            throw std::logic_error("Cannot get object of type " + Types::Readable(typeid(T)) + " for a pool of type " +
                                   Types::Readable(made));
        return static_cast<T&>(Get());
    }
    void Release(PooledComponent& item);

    int CountInactive() const { return _pool ? _pool->CountInactive() : 0; }

private:
    const PoolTemplates::Template& Template() const;
    const std::type_info& TemplateType() const { return *Template().type; }
    PooledComponent& Make();
    ObjectPool<PooledComponent>& Pool();

    std::unique_ptr<ObjectPool<PooledComponent>> _pool;
    Ref<Object> _parent;
    int _index = 0;
};
