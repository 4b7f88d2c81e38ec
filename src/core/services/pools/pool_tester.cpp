/*
 * Two frame timers exercise a pool: one returns items, the other takes them.
 */
#include "core/services/pools/pool_tester.h"

#include "core/services/pools/pool_data.h"
#include "core/services/random/random.h"
#include "engine/time/time.h"

void PoolTest::Update() {
    _timer += Time::DeltaTime();
    if (_timer > 3.f) Release();
}

void PoolTester::Update() {
    if (!create || !pool) return;
    _timer += Time::DeltaTime();
    // Each frame that gets here uses one shared random draw, which shifts the later results of a
    // seeded run.
    if (_timer > Random::Range(0.1f, 5.f)) {
        _timer = 0;
        pool->Get<PoolTest>();
    }
}
