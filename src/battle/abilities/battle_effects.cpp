/*
 * Turns a fixed table of looks into named particle templates and gives the scene a manager for the
 * pools that use them. A look's kind selects one of three recipes for the particle settings, its
 * two colours tint them, and its art selects the texture. Nothing is built at registration: each
 * template keeps a reference to its row and assembles a fresh object under the given parent when
 * it is called. The two public calls share no state here; they meet through the template names, so
 * registration has to come first.
 */
#include "battle/abilities/battle_effects.h"

#include <string>
#include <vector>

#include "core/services/pools/particle_emitter_effect.h"
#include "core/services/pools/particle_pool_object.h"
#include "core/services/pools/pool_data.h"
#include "core/services/pools/pool_manager.h"
#include "core/services/pools/pool_templates.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_component.h"
#include "engine/particles/particle_drawing.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/kit/theme.h"

namespace {

using namespace Kit::Theme;

// The kind decides how an effect ends: Bolt and Aura loop and emit until they are stopped, while
// Burst emits for 0.2 seconds and runs out by itself.
enum class Kind { Bolt, Burst, Aura };
enum class Art { Dot, Sparkle };

// The rows in Looks fill these fields by position, so a new or moved field must be matched there.
// A row that stops after its colours gets Sparkle and a rise of 1.5; only Aura reads the rise.
struct Look {
    const char* name;
    Kind kind;
    glm::vec4 from, to;
    Art art = Art::Sparkle;
    /// Upwards drift of a lasting effect's particles, units a second.
    float rise = 1.5f;
};

const Curve Shrink{.keys = {{0.f, 1.f}, {1.f, 0.f}}};
// Grows from a fifth of the size to full size within the first fifth of the life, then shrinks to
// nothing, so particles neither pop in nor vanish abruptly.
const Curve SwellThenShrink{.keys = {{0.f, 0.2f, 6.f, 6.f}, {0.2f, 1.f, 0.f, 0.f}, {1.f, 0.f}}};
// The keys stay white and only alpha changes: opaque for the first 70% of the life, then fading to
// clear at its end.
const Gradient FadeOut{.keys = {{0.f, glm::vec4(1)}, {0.7f, glm::vec4(1)}, {1.f, glm::vec4(1, 1, 1, 0)}}};

/// A glowing head that leaves a comet's tail where it flies: its particles stay where they were let go.
ParticleSettings Bolt(const Look& look) {
    ParticleSettings s;
    s.duration = 1;
    s.looping = true;
    // Leaves headroom: 110 particles a second living at most 0.34 seconds make about 37 alive at
    // once.
    s.maxParticles = 120;
    s.startLifetime = {0.22f, 0.34f};
    s.startSpeed = {0.f, 1.2f};
    s.startSize = {2.2f, 3.2f};
    s.startColour = {look.from, look.to};
    s.simulationSpace = SimulationSpace::World;
    s.rateOverTime = 110;
    s.shape = {.type = EmitterShape::Sphere, .radius = 0.35f};
    s.sizeOverLifetime = Shrink;
    s.colourOverLifetime = FadeOut;
    // Blended over the cloth rather than added to it, so a bolt keeps its element's colour on the bright mat.
    s.blend = ParticleBlend::Alpha;
    return s;
}

/// A one-shot splash of sparks thrown out over the card where something lands.
ParticleSettings Burst(const Look& look) {
    ParticleSettings s;
    s.duration = 0.2f;
    s.looping = false;
    s.maxParticles = 60;
    s.startLifetime = {0.45f, 0.8f};
    s.startSpeed = {5.f, 14.f};
    s.startSize = {0.9f, 2.f};
    s.startRotation = {0.f, 360.f};
    s.startColour = {look.from, look.to};
    s.simulationSpace = SimulationSpace::World;
    // No steady stream; every spark comes from the two bursts on the next line. They emit at most
    // 32 + 10 = 42, under the cap of 60, and the second one at 0.08 seconds has to stay inside the
    // 0.2 second duration.
    s.rateOverTime = 0;
    s.bursts = {{.time = 0.f, .minCount = 26, .maxCount = 32}, {.time = 0.08f, .minCount = 8, .maxCount = 10}};
    s.shape = {.type = EmitterShape::Sphere, .radius = 0.6f};
    // Slows the sparks after their fast start, so they spread quickly and then hang near the card.
    s.drag = 4;
    s.sizeOverLifetime = SwellThenShrink;
    s.colourOverLifetime = FadeOut;
    s.rotationOverLifetime = {-180.f, 180.f};
    s.blend = ParticleBlend::Alpha;
    return s;
}

/// Motes rising from the whole card for as long as a status lasts.
ParticleSettings Aura(const Look& look) {
    ParticleSettings s;
    s.duration = 1;
    s.looping = true;
    s.prewarm = false;
    s.maxParticles = 60;
    s.startLifetime = {0.8f, 1.3f};
    s.startSpeed = {0.2f, 0.8f};
    s.startSize = {0.7f, 1.5f};
    s.startRotation = {0.f, 360.f};
    s.startColour = {look.from, look.to};
    s.simulationSpace = SimulationSpace::World;
    s.rateOverTime = 22;
    // The quarter turn about x lays the box flat: its 6.6 side runs along the depth and its thin
    // 0.2 side points up, so motes start across the whole face of the card.
    s.shape = {.type = EmitterShape::Box, .boxSize = {4.6f, 6.6f, 0.2f}, .rotation = {90.f, 0.f, 0.f}};
    // Over the longest life of 1.3 seconds a rise of 3 lifts a mote by 3.9 units, and a rise of
    // 0.6 by about 0.8.
    s.velocityOverLifetime = {0.f, look.rise, 0.f};
    s.sizeOverLifetime = SwellThenShrink;
    s.colourOverLifetime = FadeOut;
    s.rotationOverLifetime = {-90.f, 90.f};
    s.blend = ParticleBlend::Additive;
    return s;
}

ParticleSettings SettingsOf(const Look& look) {
    switch (look.kind) {
        case Kind::Bolt: return Bolt(look);
        case Kind::Burst: return Burst(look);
        case Kind::Aura: return Aura(look);
    }
    // Reached only when the kind holds a value outside the enumeration; it gives every path a
    // result.
    return Burst(look);
}

// Built on the first call and kept for the rest of the program. The registered templates refer to
// its elements, so the list must stay constant and must not become a local or be returned by
// value.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks{
        {"EmberBolt", Kind::Bolt, Ember, Play, Art::Dot},
        {"SparkBolt", Kind::Bolt, Spark, SparkShade, Art::Dot},
        {"TideBolt", Kind::Bolt, Tide, TideShade, Art::Dot},
        {"LeafBolt", Kind::Bolt, Leaf, LeafShade, Art::Dot},
        {"FrostBolt", Kind::Bolt, FrostShade, Tide, Art::Dot},
        {"HealOrb", Kind::Bolt, Confirm, Leaf, Art::Sparkle},
        {"EmberBurst", Kind::Burst, Ember, Gold},
        {"SparkBurst", Kind::Burst, Spark, SparkShade},
        {"TideBurst", Kind::Burst, Tide, FrostShade},
        {"LeafBurst", Kind::Burst, Leaf, LeafShade},
        {"FrostBurst", Kind::Burst, FrostShade, Tide},
        {"HealBloom", Kind::Burst, Confirm, Gold},
        {"FrostBlast", Kind::Burst, Frost, Tide},
        {"StaticBlast", Kind::Burst, Spark, Gold},
        {"PoisonBlast", Kind::Burst, Leaf, Shade},
        {"ShieldFlash", Kind::Burst, Frost, Gold},
        {"SurviveFlash", Kind::Burst, Gold, Ribbon},
        {"FrostAura", Kind::Aura, Frost, FrostShade, Art::Sparkle, 0.6f},
        {"StaticAura", Kind::Aura, Spark, White, Art::Sparkle, 3.f},
        {"PoisonAura", Kind::Aura, Leaf, Shade, Art::Dot, 2.f},
    };
    return looks;
}

// The name's hash goes to the emitter as its second argument, so all copies of one template get
// the same value and differently named templates get different ones, barring a collision.
ParticlePoolObject& Make(Object& parent, const Look& look) {
    Object& effect = parent.AddChild(look.name);
    auto& emitter = effect.Add<ParticleEmitter>(SettingsOf(look), std::hash<std::string>{}(look.name));
    emitter.texture = look.art == Art::Sparkle ? ParticleArt::Sparkle() : ParticleArt::SoftDot();
    effect.Add<ParticleEmitterEffect>();
    return effect.Add<ParticlePoolObject>();
}

}  // namespace

namespace BattleEffects {

void RegisterTemplates() {
    // Capturing by reference is sound here because look is itself a reference to an element of the
    // static list, not to a copy that ends with the loop.
    for (const Look& look : Looks())
        PoolTemplates::Register<ParticlePoolObject>(
            look.name, [&look](Object& parent) -> ParticlePoolObject& { return Make(parent, look); });
}

void Build(Scene& scene) {
    auto& manager = scene.CreateObject("Battle Effects").Add<PoolManager>();
    // The pools are assigned before the scene wakes, since the manager makes their items at that
    // moment.
    manager.pools = Resources::LoadAll<PoolData>("ScriptableData/Pools/Battle");
}

}  // namespace BattleEffects
