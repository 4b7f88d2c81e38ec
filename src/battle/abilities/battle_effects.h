#pragma once

class Scene;

/// The battle's pooled effects: the projectiles abilities throw, the bursts where they land, and the effects that
/// stay on a card while a status lasts. Each is a pool template of that name with a particle effect that returns
/// itself to its pool once its particles are gone; the authored pools in "ScriptableData/Pools/Battle" name them.
namespace BattleEffects {

/// Registers the templates; a plain call at start-up, before any pool is made.
void RegisterTemplates();
/// The pools' manager, which makes every battle pool's items when the scene wakes.
void Build(Scene& scene);

}  // namespace BattleEffects
