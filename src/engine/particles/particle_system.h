#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/particles/particle_instance.h"
#include "engine/particles/particle_random.h"
#include "engine/particles/particle_settings.h"
#include "engine/particles/particle_shape.h"

/// Simulates one particle effect on the CPU. `Play` starts emitting; `Stop` ends emission and lets living particles
/// finish; `StopAndClear` ends both at once. Each `Update` moves the particles by the frame's time, emits what falls
/// due inside it (each new particle already aged by the part of the frame after its emission, so the frame rate
/// does not show), and rebuilds `Instances()`. The stopped notification runs once, inside an `Update`, when a
/// system that was played has no particles left and emits no more: after `Stop`, after a non-looping duration,
/// or after `StopAndClear`; it may play the system again. The same seed and the same calls repeat exactly.
/// Memory is taken when the system is made, for at most `maxParticles`; beyond that new particles are dropped.
/// Settings that cannot work (a duration or sheet of no size, a negative capacity) throw `std::invalid_argument`.
class ParticleSystem {
public:
    ParticleSystem(ParticleSettings settings, std::uint64_t seed);

    void Play();
    void Stop();
    void StopAndClear();
    /// Clears and plays again from the start, without a stopped notification between.
    void Restart();
    /// Removes every living particle; emission goes on.
    void Clear();

    /// `toWorld` places the system's object: local particles are emitted and move in its space, world particles
    /// are emitted through it and then stay put. Sizes follow its scale.
    void Update(float deltaSeconds, const glm::mat4& toWorld = glm::mat4(1.f));

    /// Played and not stopped: emitting, waiting out its start delay, or a finished one-shot whose particles live.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    /// Emitting or with particles alive.
    bool IsAlive() const { return _emitting || _count > 0; }
    int ParticleCount() const { return _count; }

    std::span<const ParticleInstance> Instances() const { return {_instances.data(), static_cast<size_t>(_count)}; }
    const ParticleSettings& Settings() const { return _settings; }
    ParticleBlend Blend() const { return _settings.blend; }

    /// Colours of the next particles; those alive keep theirs.
    void SetStartColour(const ColourRange& colour) { _settings.startColour = colour; }
    void SetOnStopped(std::function<void()> onStopped) { _onStopped = std::move(onStopped); }

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, lifetime;
        float size, aspect;
        float rotation, spin;  // degrees, degrees a second
        float flipRate, flipPhase;
        glm::vec4 colour;
        int tile;
    };

    void Emit(float deltaSeconds);
    void EmitStep(float from, float to, float after);
    void EmitBurst(const ParticleBurst& burst, float at, float to, float after);
    void Spawn(float simulateSeconds);
    float DragFactor(float deltaSeconds) const;
    void Advance(Particle& particle, float deltaSeconds, float dragFactor) const;
    void AdvanceAll(float deltaSeconds);
    void Prewarm();
    void BuildInstances();
    ParticleInstance Instance(const Particle& particle) const;

    ParticleSettings _settings;
    ShapeSampler _shape;
    ParticleRandom _random;
    std::vector<Particle> _particles;
    std::vector<ParticleInstance> _instances;
    std::function<void()> _onStopped;
    int _count = 0;

    bool _playing = false;
    bool _emitting = false;
    bool _stopNoticeDue = false;
    bool _prewarmDue = false;
    float _delayLeft = 0.f;
    float _time = 0.f;       // seconds into the current cycle
    float _rateCarry = 0.f;  // the part of a particle the rate has owed since the last one
    glm::mat4 _toWorld{1.f};
    glm::vec3 _gravity{0.f};  // in the simulation space
    float _scale = 1.f;
};
