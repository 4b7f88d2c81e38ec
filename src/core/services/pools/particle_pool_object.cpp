/*
 * Ties an effect's stop notice to the item's return, for natural and forced stops alike.
 */
#include "core/services/pools/particle_pool_object.h"

#include "core/services/pools/particle_effect.h"
#include "engine/scene/object.h"

void ParticlePoolObject::Awake() {
    _particleSystem = GetObject().Get<IParticleEffect>();
    if (_particleSystem) _particleSystem->OnParticlesStopped().Add(this, &ParticlePoolObject::ParticlesStopped);
}

void ParticlePoolObject::StopParticles() {
    if (!_particleSystem) return;
    _particleSystem->StopParticles();
    // The effect may already have raised its notice inside the call above; the object is then
    // inactive and this call does nothing.
    ParticlesStopped();
}

void ParticlePoolObject::ParticlesStopped() {
    if (GetObject().ActiveInHierarchy()) Release();
}
