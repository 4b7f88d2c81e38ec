#pragma once

#include "core/services/pools/particle_effect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ParticleEmitter;

/// Lets a pooled effect's `ParticlePoolObject` stop and hear the engine's particle component on the same object.
/// Add it after the emitter and before the pool object, which looks for it when it wakes.
class ParticleEmitterEffect : public Component, public IParticleEffect {
public:
    void StopParticles() override;
    Event<>& OnParticlesStopped() override { return _stopped; }

protected:
    void Awake() override;

private:
    Ref<ParticleEmitter> _emitter;
    Event<> _stopped;
};
