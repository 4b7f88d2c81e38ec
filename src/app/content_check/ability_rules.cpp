/*
 * Checks the loaded battle abilities and reports what breaks a rule to the context, carrying on
 * after a fault so that one run lists them all. Abilities walks them one by one: CheckBehaviour
 * has PartsOf flatten a behaviour into its selector, pools and shares and tests those, and
 * CheckModifier does the same work for damage modifiers. Both add the concrete types they meet to
 * one shared set. After the last ability that set is compared with Kinds, which shows the kinds
 * that no ability uses.
 */
#include <fmt/format.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app/content_check/content_rules.h"
#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/damage_modifiers.h"
#include "battle/abilities/target_selectors.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "core/services/pools/pool_data.h"
#include "core/services/pools/pool_templates.h"

namespace {

using namespace TournamentBattle;
using namespace TournamentBattle::Modifiers;

// The opponent weighs a card by 7.5 for each step of these inputs above its neighbours': beyond two steps a single
// card drowns every other choice.
constexpr int LowestWeight = -2, HighestWeight = 2;

// The pool may be null here. CheckPool turns that into a fault, using the field's name to say
// where.
struct Pooled {
    const char* field;
    const PoolData* pool;
};

/// What a behaviour names: its selector (when its kind has one) and its effect pools.
struct Parts {
    const AbilityTargetSelector* selector = nullptr;
    // Tells a missing selector from a kind that has none: true with a null selector is a fault,
    // false is not.
    bool hasSelector = false;
    std::vector<Pooled> pools;
    // Field names with their values, as fractions of one although the names end in "Percent": 0.5
    // is half.
    std::vector<std::pair<const char*, float>> shares;
};

// Sorts a behaviour into one of three families, then adds what its concrete kind has. A behaviour
// outside all three, such as a plain melee attack, gives empty parts and so raises no fault over a
// selector or pool. The pointers are borrowed from the behaviour.
Parts PartsOf(const AbilityBehaviour& behaviour) {
    Parts parts;
    if (const auto* projectile = dynamic_cast<const ProjectileBehaviour*>(&behaviour)) {
        // This replaces the whole of parts, shares included, so the concrete kinds must be handled
        // after it.
        parts = {projectile->targetSelector.get(),
                 true,
                 {{"fireballPool", projectile->fireballPool}, {"hitVfxPool", projectile->hitVfxPool}}};
        if (const auto* enthusiastic = dynamic_cast<const EnthusiasticBehaviour*>(&behaviour))
            parts.shares = {{"damagePowerPercent", enthusiastic->damagePowerPercent}};
        if (const auto* haunting = dynamic_cast<const HauntingBehaviour*>(&behaviour))
            parts.shares = {{"damageInitialPowerPercent", haunting->damageInitialPowerPercent}};
    } else if (const auto* healing = dynamic_cast<const HealingBehaviour*>(&behaviour)) {
        parts = {healing->targetSelector.get(),
                 true,
                 {{"healballPool", healing->healballPool}, {"healVfxPool", healing->healVfxPool}}};
        if (const auto* heal = dynamic_cast<const HealBehaviour*>(&behaviour))
            parts.shares = {{"healPowerPercent", heal->healPowerPercent}};
        if (const auto* cast = dynamic_cast<const HealCastBehaviour*>(&behaviour))
            parts.shares = {{"healAllyPowerPercent", cast->healAllyPowerPercent},
                            {"healCasterPowerPercent", cast->healCasterPowerPercent}};
        if (const auto* inspiring = dynamic_cast<const InspiringBehaviour*>(&behaviour))
            parts.shares = {{"healPowerPercent", inspiring->healPowerPercent}};
    } else if (const auto* status = dynamic_cast<const StatusBehaviour*>(&behaviour)) {
        // The family has no pools in common, so the list starts empty and the concrete kind fills
        // it.
        parts = {status->targetSelector.get(), true, {}};
        if (const auto* freeze = dynamic_cast<const FreezeBehaviour*>(&behaviour))
            parts.pools = {{"freezeExplosionVfxPool", freeze->freezeExplosionVfxPool},
                           {"freezeHitVfxPool", freeze->freezeHitVfxPool}};
        if (const auto* electrify = dynamic_cast<const ElectrifyBehaviour*>(&behaviour))
            parts.pools = {{"electricityExplosionVfxPool", electrify->electricityExplosionVfxPool},
                           {"electricityDamageVfxPool", electrify->electricityDamageVfxPool}};
        if (const auto* poison = dynamic_cast<const PoisonBehaviour*>(&behaviour))
            parts.pools = {{"poisonExplosionVfxPool", poison->poisonExplosionVfxPool},
                           {"poisonDamageVfxPool", poison->poisonDamageVfxPool}};
    }
    return parts;
}

// A null pool is a fault of the ability that should name one. A pool whose prefab has no
// registered template is a fault of the pool itself, so it is reported against that asset.
void CheckPool(ContentContext& context, const TournamentBattleAbility* ability, const std::string& field,
               const PoolData* pool) {
    if (!pool) return context.Fault(ability, field, "null", "an effect pool");
    if (!PoolTemplates::Find(pool->PrefabName()))
        context.Fault(pool, "prefab", pool->PrefabName(), "the name of a registered effect template");
}

void CheckBehaviour(ContentContext& context, const TournamentBattleAbility* ability, const std::string& field,
                    const AbilityBehaviour& behaviour, std::set<std::type_index>& used) {
    // typeid on a reference gives the object's concrete type, so a derived behaviour counts as
    // itself and not as its base. It counts as used even when the checks below find faults in it.
    used.insert(typeid(behaviour));
    const Parts parts = PartsOf(behaviour);
    if (parts.hasSelector && !parts.selector) context.Fault(ability, field + ".targetSelector", "null", "a selector");
    if (parts.selector) used.insert(typeid(*parts.selector));
    for (const Pooled& pooled : parts.pools) CheckPool(context, ability, field + "." + pooled.field, pooled.pool);
    // Written as a negated test so that a value that is not a number fails too. 1 passes, while 0
    // and 1.2 are faults, and so is 50 written for half.
    for (const auto& [name, share] : parts.shares)
        if (!(share > 0 && share <= 1))
            context.Fault(ability, field + "." + name, fmt::format("{}", share), "a share above 0, up to 1");
    // Separate from the poison test below, so a poison behaviour has both its duration and its
    // damage checked.
    if (const auto* status = dynamic_cast<const StatusBehaviour*>(&behaviour); status && status->turnsDuration < 1)
        context.Fault(ability, field + ".turnsDuration", std::to_string(status->turnsDuration), "1 or more");
    if (const auto* poison = dynamic_cast<const PoisonBehaviour*>(&behaviour); poison && poison->damagePerTurn < 1)
        context.Fault(ability, field + ".damagePerTurn", std::to_string(poison->damagePerTurn), "1 or more");
}

// The modifier kinds are tested one after another, and a kind with no test here is just recorded
// as used.
void CheckModifier(ContentContext& context, const TournamentBattleAbility* ability, const DamageModifier& modifier,
                   std::set<std::type_index>& used) {
    used.insert(typeid(modifier));
    if (const auto* dodge = dynamic_cast<const DodgeChanceDamageModifier*>(&modifier)) {
        // Since n dodges n + 1 blows in a hundred, 98 already dodges 99 of them, and 99 would make
        // the card impossible to hit.
        if (dodge->dodgeChance < 0 || dodge->dodgeChance > 98)
            context.Fault(ability, "damageModifier.dodgeChance", std::to_string(dodge->dodgeChance),
                          "0 to 98 (n dodges n + 1 blows in a hundred)");
        CheckPool(context, ability, "damageModifier.shieldVfx", dodge->shieldVfx);
    }
    if (const auto* survive = dynamic_cast<const SurviveOnceDamageModifier*>(&modifier)) {
        if (survive->surviveHp < 1)
            context.Fault(ability, "damageModifier.surviveHp", std::to_string(survive->surviveHp), "1 or more");
        CheckPool(context, ability, "damageModifier.poisonSurviveVfx", survive->poisonSurviveVfx);
    }
    // There is no upper limit, and a value below 1, which weakens a blow, passes.
    if (const auto* multiplier = dynamic_cast<const DamageMultiplierModifier*>(&modifier);
        multiplier && !(multiplier->multiplier > 0))
        context.Fault(ability, "damageModifier.multiplier", fmt::format("{}", multiplier->multiplier), "above 0");
}

std::string KindOf(const AbilityBehaviour& behaviour) { return Types::Readable(typeid(behaviour)); }

// The casts accept derived classes as well, so a kind built on either attack counts as one.
bool IsAttack(const AbilityBehaviour& behaviour) {
    return dynamic_cast<const MeleeAttackBehaviour*>(&behaviour) ||
           dynamic_cast<const RangedAttackBehaviour*>(&behaviour);
}

// Both ends are allowed: 2 passes and 3 is a fault. Two steps already weigh 2 × 7.5 = 15 with the
// opponent.
void CheckWeight(ContentContext& context, const TournamentBattleAbility* ability, const char* field, int value) {
    if (value < LowestWeight || value > HighestWeight)
        context.Fault(ability, field, std::to_string(value), fmt::format("{} to {}", LowestWeight, HighestWeight));
}

/// The kinds the shipped abilities use between them, so that every one of them is seen in play.
const std::vector<std::pair<std::type_index, const char*>>& Kinds() {
    // Matched by exact type, so a class derived from a listed kind does not stand in for it. A new
    // kind is not required of the abilities until it is added here. The name beside the type is
    // the one the fault prints.
    static const std::vector<std::pair<std::type_index, const char*>> kinds{
        {typeid(MeleeAttackBehaviour), "MeleeAttackBehaviour"},
        {typeid(RangedAttackBehaviour), "RangedAttackBehaviour"},
        {typeid(SplitDamageAttackBehaviour), "SplitDamageAttackBehaviour"},
        {typeid(EnthusiasticBehaviour), "EnthusiasticBehaviour"},
        {typeid(HauntingBehaviour), "HauntingBehaviour"},
        {typeid(HealBehaviour), "HealBehaviour"},
        {typeid(HealCastBehaviour), "HealCastBehaviour"},
        {typeid(InspiringBehaviour), "InspiringBehaviour"},
        {typeid(FreezeBehaviour), "FreezeBehaviour"},
        {typeid(ElectrifyBehaviour), "ElectrifyBehaviour"},
        {typeid(PoisonBehaviour), "PoisonBehaviour"},
        {typeid(CastingCardSelector), "CastingCardSelector"},
        {typeid(TargetCardSelector), "TargetCardSelector"},
        {typeid(GroundSelector), "GroundSelector"},
        {typeid(RandomCardsSelector), "RandomCardsSelector"},
        {typeid(DamageMultiplierModifier), "DamageMultiplierModifier"},
        {typeid(DodgeChanceDamageModifier), "DodgeChanceDamageModifier"},
        {typeid(SurviveOnceDamageModifier), "SurviveOnceDamageModifier"},
    };
    return kinds;
}

}  // namespace

void ContentRules::Abilities(ContentContext& context) {
    const auto abilities = context.All<TournamentBattleAbility>();
    // Filled across all abilities, because the last check asks what they use together.
    std::set<std::type_index> used;
    for (const TournamentBattleAbility* ability : abilities) {
        CheckWeight(context, ability, "aggressivity", ability->aggressivity);
        CheckWeight(context, ability, "targetPriority", ability->targetPriority);
        // A behaviour that is not an attack is reported and left at that: its parts are not
        // checked and its kind is not recorded.
        if (!ability->attackBehaviour)
            context.Fault(ability, "attackBehaviour", "null", "a melee or ranged attack");
        else if (!IsAttack(*ability->attackBehaviour))
            context.Fault(ability, "attackBehaviour", KindOf(*ability->attackBehaviour), "a melee or ranged attack");
        else
            CheckBehaviour(context, ability, "attackBehaviour", *ability->attackBehaviour, used);
        // Optional, so null is fine. An attack found here is a fault, yet its parts are still
        // checked and its kinds recorded, unlike in the slot above.
        if (ability->extraBehaviour) {
            if (IsAttack(*ability->extraBehaviour))
                context.Fault(ability, "extraBehaviour", KindOf(*ability->extraBehaviour),
                              "a behaviour that runs at a moment of the turn, not an attack");
            CheckBehaviour(context, ability, "extraBehaviour", *ability->extraBehaviour, used);
        }
        if (ability->damageModifier) CheckModifier(context, ability, *ability->damageModifier, used);
    }
    // With no abilities loaded, all eighteen kinds would be reported as unused, which would say
    // nothing about the content.
    if (abilities.empty()) return;
    for (const auto& [kind, name] : Kinds())
        if (!used.contains(kind))
            context.Fault("ScriptableData/Abilities", "(all abilities)", fmt::format("no ability uses {}", name),
                          "every behaviour, selector and damage modifier used by some ability");
}
