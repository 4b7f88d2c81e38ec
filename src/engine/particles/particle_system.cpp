/*
 * Simulates one effect in a fixed pool of particles, of which the first `_count` are alive. An
 * update moves the survivors, emits what the frame owes, and then writes one render instance for
 * each living particle at the same index. Emission cuts the frame at cycle ends and hands each new
 * particle the time that has passed since its birth, so that it joins the pool already moved. All
 * random draws come from the system's own generator, so their order is part of what a seed
 * produces.
 */
#include "engine/particles/particle_system.h"

#include <fmt/format.h>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr float StandardGravity = 9.81f;
constexpr float PrewarmStep = 1.f / 30.f;

// The negated comparison also rejects NaN. A positive duration matters to `Emit`, whose loop
// subtracts cycle lengths and would not advance in a looping system if they were zero.
void Check(const ParticleSettings& settings) {
    const auto fail = [](std::string_view what, auto value) {
        throw std::invalid_argument(fmt::format("A particle system's {} cannot be {}", what, value));
    };
    if (!(settings.duration > 0.f) || !std::isfinite(settings.duration)) fail("duration", settings.duration);
    if (settings.maxParticles < 0) fail("capacity", settings.maxParticles);
    if (settings.tilesX < 1 || settings.tilesY < 1)
        fail("texture sheet", fmt::format("{}x{}", settings.tilesX, settings.tilesY));
}

// Both ends are included: for 10 to 12, a draw of 0.5 gives 10 + int(1.5) = 11. The outer minimum
// catches a product that rounds up to one past the end.
int PickCount(int min, int max, ParticleRandom& random) {
    if (max <= min) return std::max(min, 0);
    return std::min(max, min + static_cast<int>(random.Value() * static_cast<float>(max - min + 1)));
}

}  // namespace

// A constant takes no draw, so turning one into a range shifts the numbers that later picks
// receive.
float FloatRange::Pick(ParticleRandom& random) const { return min == max ? min : random.Range(min, max); }

glm::vec4 ColourRange::Pick(ParticleRandom& random) const {
    // A gradient with keys takes precedence over the two colours.
    if (!gradient.keys.empty()) return gradient.Evaluate(random.Value());
    return min == max ? min : glm::mix(min, max, random.Value());
}

// The settings are declared before the shape, so the sampler reads them after the move. `Check`
// runs before the pools are sized, which keeps a negative capacity from becoming a huge unsigned
// size.
ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint64_t seed)
    : _settings(std::move(settings)), _shape(_settings.shape), _random(seed) {
    Check(_settings);
    _particles.resize(static_cast<size_t>(_settings.maxParticles));
    _instances.resize(static_cast<size_t>(_settings.maxParticles));
}

void ParticleSystem::Play() {
    // Does nothing while emitting. After `Stop`, it begins a new cycle at once and leaves the
    // particles still alive in place.
    if (_emitting) return;
    _playing = _emitting = true;
    _stopNoticeDue = true;
    _time = 0.f;
    _rateCarry = 0.f;
    _delayLeft = std::max(0.f, _settings.startDelay.Pick(_random));
    // Waits for the first update, which knows where the system stands.
    _prewarmDue = _settings.prewarm && _settings.looping;
}

// Leaves `_stopNoticeDue` set, so a later `Update` still reports the end once the last particle
// has gone.
void ParticleSystem::Stop() { _playing = _emitting = _prewarmDue = false; }

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Restart() {
    StopAndClear();
    Play();
}

void ParticleSystem::Clear() { _count = 0; }

void ParticleSystem::Update(float deltaSeconds, const glm::mat4& toWorld) {
    _toWorld = toWorld;
    const glm::mat3 basis(toWorld);
    // Quads take the longer of the object's x and y axes: a scale of (2, 3, 1) enlarges them three
    // times.
    _scale = std::max(glm::length(basis[0]), glm::length(basis[1]));
    _gravity = glm::vec3(0.f, -StandardGravity * _settings.gravityModifier, 0.f);
    // Local particles feel the world's gravity, unless the object is flattened so that no local direction matches.
    const float determinant = glm::determinant(basis);
    if (_settings.simulationSpace == SimulationSpace::Local && std::abs(determinant) > 1e-12f) {
        // Cancels the object's own turn and scale: at scale 2, local gravity is 4.905, which the
        // transform to the world doubles back to 9.81.
        _gravity = glm::inverse(basis) * _gravity;
    }
    deltaSeconds = std::max(deltaSeconds, 0.f);

    // Needs the transform and gravity set above. The exchange clears the request, so it runs once
    // per `Play`.
    if (std::exchange(_prewarmDue, false)) Prewarm();
    // Living particles move before new ones appear, because `Spawn` has already aged those by
    // their part of the frame; the other order would age them twice.
    AdvanceAll(deltaSeconds);
    if (_emitting) Emit(deltaSeconds);
    if (!_emitting && _count == 0) _playing = false;
    BuildInstances();

    if (_stopNoticeDue && !IsAlive()) {
        // Cleared before the call because the callback may play the system again, which sets the
        // flag anew; clearing it afterwards would lose that run's notice.
        _stopNoticeDue = false;
        if (_onStopped) _onStopped();
    }
}

// Skips the start delay and runs one cycle in small steps, about 150 for a duration of 5 seconds.
void ParticleSystem::Prewarm() {
    _delayLeft = 0.f;
    for (float done = 0.f; done < _settings.duration; done += PrewarmStep) {
        AdvanceAll(PrewarmStep);
        Emit(PrewarmStep);
    }
}

void ParticleSystem::Emit(float deltaSeconds) {
    float remaining = deltaSeconds;
    if (_delayLeft > 0.f) {
        // A delay can end inside a frame: with 0.02 s left and a frame of 0.05 s, emission covers
        // the last 0.03 s.
        const float waited = std::min(remaining, _delayLeft);
        _delayLeft -= waited;
        remaining -= waited;
    }
    const float duration = _settings.duration;
    if (_settings.looping) {
        // Whole cycles longer ago than any particle lives would leave nothing behind: skip them.
        const float memory = _settings.startLifetime.max + duration;
        // Dropping whole cycles keeps the place in the cycle. With a lifetime and a duration of 5,
        // memory is 10; a frame of 23 s loses floor(13 / 5) = 2 cycles and leaves 13 s.
        if (remaining > memory) remaining -= std::floor((remaining - memory) / duration) * duration;
    }
    while (remaining > 0.f && _emitting) {
        const float from = _time;
        // Splits the frame at the cycle's end. With a duration of 1, a time of 0.9 and a frame of
        // 0.25, the first step covers 0.9 to 1 with 0.15 following, and a looping system then
        // covers 0 to 0.15.
        const bool endsCycle = remaining >= duration - from;
        const float to = endsCycle ? duration : from + remaining;
        remaining = endsCycle ? remaining - (duration - from) : 0.f;
        EmitStep(from, to, remaining);
        _time = to;
        if (endsCycle) {
            _time = 0.f;
            _emitting = _settings.looping;
        }
    }
}

// Emits what falls due in [from, to) of the cycle; `after` is how much of the frame follows `to`, by which the
// new particles have aged already. A one-shot's last window also takes in its end.
void ParticleSystem::EmitStep(float from, float to, float after) {
    const float rate = _settings.rateOverTime;
    if (rate > 0.f) {
        // With a carry of 0.5, a rate of 10 and a window of 0.2 s, 2.5 particles are owed: two are
        // born 0.05 and 0.15 s into the window, and 0.5 carries over.
        const float owed = _rateCarry + (to - from) * rate;
        const int due = static_cast<int>(std::floor(owed));
        for (int k = 1; k <= due; ++k) {
            const float at = from + (static_cast<float>(k) - _rateCarry) / rate;
            Spawn(std::max(0.f, to - at) + after);
        }
        _rateCarry = owed - static_cast<float>(due);
    }
    // Windows exclude their end so that a burst on a boundary fires once, in the next window. A
    // one-shot has no next window at its end; a looping system does not fire bursts timed at or
    // beyond its duration.
    const bool lastWindow = !_settings.looping && to >= _settings.duration;
    for (const auto& burst : _settings.bursts) {
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            if (at >= from && (at < to || (lastWindow && at <= to))) EmitBurst(burst, at, to, after);
        }
    }
}

void ParticleSystem::EmitBurst(const ParticleBurst& burst, float at, float to, float after) {
    const int count = PickCount(burst.minCount, burst.maxCount, _random);
    for (int i = 0; i < count; ++i) Spawn(to - at + after);
}

void ParticleSystem::Spawn(float simulateSeconds) {
    // A full pool drops the particle before any number is drawn.
    if (_count >= _settings.maxParticles) return;
    const auto& s = _settings;
    const auto start = _shape.Sample(_random);
    const float speed = s.startSpeed.Pick(_random);
    Particle particle{};
    if (s.simulationSpace == SimulationSpace::World) {
        particle.position = glm::vec3(_toWorld * glm::vec4(start.position, 1.f));
        // The direction passes through the object's scale as well as its turn, so a larger object
        // throws world particles faster, as it does local ones.
        particle.velocity = glm::mat3(_toWorld) * start.direction * speed;
    } else {
        particle.position = start.position;
        particle.velocity = start.direction * speed;
    }
    // The floor keeps the division by lifetime in `Instance` defined.
    particle.lifetime = std::max(s.startLifetime.Pick(_random), 1e-4f);
    particle.size = s.startSize.Pick(_random);
    particle.aspect = s.startAspect.Pick(_random);
    particle.rotation = s.startRotation.Pick(_random);
    particle.spin = s.rotationOverLifetime.Pick(_random);
    particle.flipRate = s.flipRate.Pick(_random);
    particle.flipPhase = _random.Value();
    particle.colour = s.startColour.Pick(_random);
    particle.tile = s.randomStartTile ? PickCount(0, s.tilesX * s.tilesY - 1, _random) : 0;
    Advance(particle, simulateSeconds, DragFactor(simulateSeconds));
    // A particle whose whole life fits inside the rest of the frame takes no slot.
    if (particle.age < particle.lifetime) _particles[static_cast<size_t>(_count++)] = particle;
}

// Exponential decay makes the loss independent of step size: two half steps multiply to the same
// factor as one whole step. A drag of 1 leaves about 0.37 of the velocity after a second.
float ParticleSystem::DragFactor(float deltaSeconds) const {
    return _settings.drag > 0.f ? std::exp(-_settings.drag * deltaSeconds) : 1.f;
}

void ParticleSystem::Advance(Particle& particle, float deltaSeconds, float dragFactor) const {
    particle.age += deltaSeconds;
    // Velocity changes first and the position then uses the new value. The authored extra velocity
    // is added only to the movement, so it neither builds up nor suffers drag.
    particle.velocity = (particle.velocity + _gravity * deltaSeconds) * dragFactor;
    particle.position += (particle.velocity + _settings.velocityOverLifetime) * deltaSeconds;
    particle.rotation += particle.spin * deltaSeconds;
}

void ParticleSystem::AdvanceAll(float deltaSeconds) {
    const float dragFactor = DragFactor(deltaSeconds);
    int kept = 0;
    for (int i = 0; i < _count; ++i) {
        Particle& particle = _particles[static_cast<size_t>(i)];
        Advance(particle, deltaSeconds, dragFactor);
        if (particle.age >= particle.lifetime) continue;
        // Survivors slide down over the dead and keep their order: if slot 1 of four dies, slots 2
        // and 3 move to 1 and 2.
        if (kept != i) _particles[static_cast<size_t>(kept)] = particle;
        ++kept;
    }
    _count = kept;
}

void ParticleSystem::BuildInstances() {
    for (int i = 0; i < _count; ++i) _instances[static_cast<size_t>(i)] = Instance(_particles[static_cast<size_t>(i)]);
}

ParticleInstance ParticleSystem::Instance(const Particle& particle) const {
    const auto& s = _settings;
    const float t = std::clamp(particle.age / particle.lifetime, 0.f, 1.f);
    const float width =
        particle.size * _scale * (s.sizeOverLifetime.keys.empty() ? 1.f : s.sizeOverLifetime.Evaluate(t));
    float height = width * particle.aspect;
    if (particle.flipRate != 0.f) {
        const float turns = particle.flipPhase + particle.flipRate * particle.age;
        // Shows a flip by squeezing the height: at a quarter turn the quad is edge on and has no
        // height. The random phase keeps particles from flipping in unison.
        height *= std::abs(std::cos(turns * 2.f * std::numbers::pi_v<float>));
    }
    const int tiles = s.tilesX * s.tilesY;
    // With four tiles, one play-through and t = 0.6, the sheet has moved int(2.4) = 2 tiles; a
    // start at tile 3 wraps round to tile 1.
    const int tile = (particle.tile + static_cast<int>(s.tileCycles * t * static_cast<float>(tiles))) % tiles;
    const float column = static_cast<float>(tile % s.tilesX), row = static_cast<float>(tile / s.tilesX);
    const float tileWidth = 1.f / static_cast<float>(s.tilesX), tileHeight = 1.f / static_cast<float>(s.tilesY);
    // Rows count from the top while v grows upwards, hence the subtraction from 1: tile 1 of a 2 x
    // 2 sheet gets (0.5, 0.5, 1, 1).
    return {
        .position = s.simulationSpace == SimulationSpace::Local
                        ? glm::vec3(_toWorld * glm::vec4(particle.position, 1.f))
                        : particle.position,
        .rotation = glm::radians(particle.rotation),
        .size = {width, height},
        .colour = particle.colour * s.colourOverLifetime.Evaluate(t),
        .uvRect = {column * tileWidth, 1.f - (row + 1.f) * tileHeight, (column + 1.f) * tileWidth,
                   1.f - row * tileHeight},
    };
}
