#pragma once

#include "engine/scene/component.h"

class PoolData;

/// Base of the items of authored pools. Each knows the pool that made it and can return itself; the pool calls
/// `GetFromPool` after taking and activating it and `ReleaseFromPool` after returning and deactivating it, where an
/// item resets itself if it needs to.
class PooledComponent : public Component {
public:
    /// Returns this item to its pool; throws when it is already there or has no pool.
    void Release();
    void SetData(PoolData* data) { _data = data; }
    PoolData* Data() const { return _data; }

    virtual void GetFromPool() = 0;
    virtual void ReleaseFromPool() = 0;

private:
    PoolData* _data = nullptr;
};
