/*
 * Gives each listed pool a holder child and fills it there, passing over null entries.
 */
#include "core/services/pools/pool_manager.h"

#include "core/services/pools/pool_data.h"
#include "engine/scene/object.h"

void PoolManager::Awake() {
    for (PoolData* pool : pools) {
        if (!pool) continue;
        Object& holder = GetObject().AddChild(pool->PrefabName());
        pool->CreatePool(holder);
    }
}
