#pragma once

#include "core/services/pools/pooled_component.h"

class IParticleEffect;

/// A pooled particle effect that returns itself to its pool when its particles stop: a one-shot once they have died
/// out, a looping one after `StopParticles`. It returns itself only while its object is active, so a notice that
/// comes after it was already returned does not return it twice. It finds the effect on its own object when it
/// wakes; without one it is returned only by hand.
class ParticlePoolObject : public PooledComponent {
public:
    /// Stops the effect and returns it at once, as its stop notice would.
    void StopParticles();

    void GetFromPool() override {}
    void ReleaseFromPool() override {}

protected:
    void Awake() override;

private:
    void ParticlesStopped();

    IParticleEffect* _particleSystem = nullptr;
};
