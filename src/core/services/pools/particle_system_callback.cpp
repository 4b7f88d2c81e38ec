/*
 * Relays an effect's stop notice to a callable set from outside.
 */
#include "core/services/pools/particle_system_callback.h"

#include "core/services/pools/particle_effect.h"
#include "engine/scene/object.h"

void ParticleSystemCallback::Awake() {
    if (auto* effect = GetObject().Get<IParticleEffect>())
        effect->OnParticlesStopped().Add(this, &ParticleSystemCallback::Stopped);
}

void ParticleSystemCallback::Stopped() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (onStop) onStop();
}
