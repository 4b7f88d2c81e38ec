#pragma once

#include "engine/events/event.h"

/// What the pools need of the particle component on an effect's object: a way to stop it and a notice once its
/// particles have all died out after a stop or a finished one-shot. The engine's particle component meets it
/// through a thin adapter on the same object.
class IParticleEffect {
public:
    virtual ~IParticleEffect() = default;

    /// Ends emission; living particles finish, then `OnParticlesStopped` is raised.
    virtual void StopParticles() = 0;
    virtual Event<>& OnParticlesStopped() = 0;
};
