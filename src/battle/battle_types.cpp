/*
 * Ties each authored type string to its C++ class in one pass, so that data naming a class by
 * string can be turned into an object of it. Each string is the class's own name without its
 * namespace. The strings belong to the data format: when a class is renamed here, keep its old
 * string or change the authored files along with it.
 */
#include "battle/battle_types.h"

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/battle_effects.h"
#include "battle/abilities/damage_modifiers.h"
#include "battle/abilities/target_selectors.h"
#include "core/services/pools/pool_data.h"

void RegisterBattleTypes() {
    using namespace TournamentBattle;
    Types::Register<MeleeAttackBehaviour>("MeleeAttackBehaviour");
    Types::Register<RangedAttackBehaviour>("RangedAttackBehaviour");
    Types::Register<SplitDamageAttackBehaviour>("SplitDamageAttackBehaviour");
    Types::Register<EnthusiasticBehaviour>("EnthusiasticBehaviour");
    Types::Register<HauntingBehaviour>("HauntingBehaviour");
    Types::Register<HealBehaviour>("HealBehaviour");
    Types::Register<HealCastBehaviour>("HealCastBehaviour");
    Types::Register<InspiringBehaviour>("InspiringBehaviour");
    Types::Register<FreezeBehaviour>("FreezeBehaviour");
    Types::Register<ElectrifyBehaviour>("ElectrifyBehaviour");
    Types::Register<PoisonBehaviour>("PoisonBehaviour");
    Types::Register<CastingCardSelector>("CastingCardSelector");
    Types::Register<TargetCardSelector>("TargetCardSelector");
    Types::Register<GroundSelector>("GroundSelector");
    Types::Register<RandomCardsSelector>("RandomCardsSelector");
    // The modifiers sit in a nested namespace, which their strings leave out, so a class of the
    // same name elsewhere would need a different string.
    Types::Register<Modifiers::DamageMultiplierModifier>("DamageMultiplierModifier");
    Types::Register<Modifiers::DodgeChanceDamageModifier>("DodgeChanceDamageModifier");
    Types::Register<Modifiers::SurviveOnceDamageModifier>("SurviveOnceDamageModifier");
    Types::Register<PoolData>("PoolData");
    BattleEffects::RegisterTemplates();
}
