#pragma once

#include "core/services/pools/pooled_component.h"

class PoolData;

/// Debug tools for trying an authored pool in a test scene. A `PoolTest` item numbers itself from a running count
/// when it is made and returns itself 3 seconds after each take; a `PoolTester`, while `create` is on, takes one
/// from `pool` whenever its timer passes a limit drawn anew each frame in [0.1, 5] seconds.
class PoolTest : public PooledComponent {
public:
    int number = 0;

    void GetFromPool() override { _timer = 0; }
    void ReleaseFromPool() override {}

protected:
    void Awake() override { number = _sNumber++; }
    void Update() override;

private:
    static inline int _sNumber = 0;
    float _timer = 0;
};

class PoolTester : public Component {
public:
    PoolData* pool = nullptr;
    bool create = false;

protected:
    void Update() override;

private:
    float _timer = 0;
};
