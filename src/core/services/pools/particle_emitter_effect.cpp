/*
 * Passes the emitter's stop notice on as its own event, and stop requests back to the emitter.
 */
#include "core/services/pools/particle_emitter_effect.h"

#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"

void ParticleEmitterEffect::Awake() {
    _emitter = GetObject().Get<ParticleEmitter>();
    if (_emitter) _emitter->OnStopped.Add(this, [this] { _stopped.Raise(); });
}

void ParticleEmitterEffect::StopParticles() {
    if (_emitter) _emitter->Stop();
}
