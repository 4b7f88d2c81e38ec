#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class PoolData;

namespace TournamentBattle {

class AbilityTargetSelector;
class TournamentBattleCard;

/// The moments of a turn at which an extra behaviour may run.
enum class AbilityActivationTime {
    BeforeAttack = 0,
    Attack = 1,
    HitEnemy = 2,
    HitByEnemy = 3,
    AfterAttack = 4,
    Kill = 5,
    Death = 6,
    OnPlaced = 7,
};

/// What an ability does at its moments, authored inside the ability; the designer picks the kind. Each kind runs at
/// fixed moments and keeps no state between runs: everything a run needs lives in its routine, which runs on the
/// battle state, so leaving the battle ends it. Each kind raises its own static events, which the battle's sound
/// players hear.
///
/// `Execute` takes the casting card and the moment's other card (empty when the moment has none, or when it has left
/// the game). Cards may die while a run waits: a run looks at the board again after every wait and skips the cards
/// that have left it, so it never acts on a card that has gone.
class AbilityBehaviour : public Serializable {
public:
    using CardRef = Ref<TournamentBattleCard>;

    /// The moments at which it runs as an extra behaviour; an attack behaviour runs at `Attack` whatever it says.
    virtual std::vector<AbilityActivationTime> ActivationTimes() const = 0;
    /// A kind that has no battle run of its own logs it and does nothing.
    virtual Routine Execute(CardRef card, CardRef target) const;
    /// The short text under the ability icon of the card's battle view; none unless the kind has a number to show.
    virtual std::string IconSubText(const TournamentBattleCard& card) const;
};

/// An extra behaviour's run, handed out by `TournamentBattleAbility::TriggersBehaviour`.
using AbilityCoroutine = std::function<Routine(AbilityBehaviour::CardRef card, AbilityBehaviour::CardRef target)>;

/// The behaviours that throw a projectile at each chosen card.
class ProjectileBehaviour : public AbilityBehaviour {
public:
    std::unique_ptr<AbilityTargetSelector> targetSelector;
    PoolData* fireballPool = nullptr;
    PoolData* hitVfxPool = nullptr;

    ProjectileBehaviour();
    ~ProjectileBehaviour() override;
    void Fields(Archive& archive) override;
};

/// The behaviours that send healing to each chosen card.
class HealingBehaviour : public AbilityBehaviour {
public:
    std::unique_ptr<AbilityTargetSelector> targetSelector;
    PoolData* healballPool = nullptr;
    PoolData* healVfxPool = nullptr;

    HealingBehaviour();
    ~HealingBehaviour() override;
    void Fields(Archive& archive) override;
};

/// The behaviours that put a status on each chosen card for some turns.
class StatusBehaviour : public AbilityBehaviour {
public:
    std::unique_ptr<AbilityTargetSelector> targetSelector;
    int turnsDuration = 1;

    StatusBehaviour();
    ~StatusBehaviour() override;
    std::vector<AbilityActivationTime> ActivationTimes() const override {
        return {AbilityActivationTime::HitEnemy, AbilityActivationTime::HitByEnemy};
    }
    void Fields(Archive& archive) override;
};

/// Strikes the target card directly.
class MeleeAttackBehaviour final : public AbilityBehaviour {
public:
    static inline Event<> OnAttackPerformed;
    std::vector<AbilityActivationTime> ActivationTimes() const override { return {AbilityActivationTime::Attack}; }
    void Fields(Archive&) override {}
    Routine Execute(CardRef card, CardRef target) const override;
};

class RangedAttackBehaviour final : public ProjectileBehaviour {
public:
    static inline Event<> OnAttackStart;
    static inline Event<> OnAttackPerformed;
    std::vector<AbilityActivationTime> ActivationTimes() const override { return {AbilityActivationTime::Attack}; }
    Routine Execute(CardRef card, CardRef target) const override;
};

class SplitDamageAttackBehaviour final : public ProjectileBehaviour {
public:
    static inline Event<> OnAttackStart;
    static inline Event<> OnAttackPerformed;
    std::vector<AbilityActivationTime> ActivationTimes() const override { return {AbilityActivationTime::HitEnemy}; }
    Routine Execute(CardRef card, CardRef target) const override;
};

class EnthusiasticBehaviour final : public ProjectileBehaviour {
public:
    static inline Event<> OnAttackStart;
    static inline Event<> OnAttackPerformed;
    float damagePowerPercent = 0.2f;
    std::vector<AbilityActivationTime> ActivationTimes() const override { return {AbilityActivationTime::AfterAttack}; }
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
};

class HauntingBehaviour final : public ProjectileBehaviour {
public:
    static inline Event<> OnAttackStart;
    static inline Event<> OnAttackPerformed;
    float damageInitialPowerPercent = 0.4f;
    std::vector<AbilityActivationTime> ActivationTimes() const override { return {AbilityActivationTime::Death}; }
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
    /// The number it will deal to each target, shown under its icon.
    std::string IconSubText(const TournamentBattleCard& card) const override;
    /// A share of the card's pure power: at the player's own upgrades for a player's card, at its deck entry's for
    /// an opponent's.
    int DamageAmount(const TournamentBattleCard& card) const;
};

class HealBehaviour final : public HealingBehaviour {
public:
    static inline Event<> OnHealStart;
    static inline Event<> OnHealPerformed;
    float healPowerPercent = 0.2f;
    std::vector<AbilityActivationTime> ActivationTimes() const override {
        return {AbilityActivationTime::BeforeAttack};
    }
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
};

class HealCastBehaviour final : public HealingBehaviour {
public:
    static inline Event<> OnHealStart;
    static inline Event<> OnHealPerformed;
    float healAllyPowerPercent = 0.2f;
    float healCasterPowerPercent = 0.1f;
    std::vector<AbilityActivationTime> ActivationTimes() const override {
        return {AbilityActivationTime::BeforeAttack};
    }
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
};

class InspiringBehaviour final : public HealingBehaviour {
public:
    static inline Event<> OnHealStart;
    static inline Event<> OnHealPerformed;
    float healPowerPercent = 0.5f;
    std::vector<AbilityActivationTime> ActivationTimes() const override { return {AbilityActivationTime::Death}; }
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
};

class FreezeBehaviour final : public StatusBehaviour {
public:
    static inline Event<> OnAttackPerformed;
    glm::vec4 freezeColor{1};
    PoolData* freezeExplosionVfxPool = nullptr;
    PoolData* freezeHitVfxPool = nullptr;
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
};

class ElectrifyBehaviour final : public StatusBehaviour {
public:
    static inline Event<> OnAttackPerformed;
    float damageInitialPowerPercent = 0.15f;
    glm::vec4 electrifiedColor{1};
    PoolData* electricityExplosionVfxPool = nullptr;
    PoolData* electricityDamageVfxPool = nullptr;
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
};

class PoisonBehaviour final : public StatusBehaviour {
public:
    static inline Event<> OnAttackPerformed;
    int damagePerTurn = 10;
    glm::vec4 poisonColor{1};
    PoolData* poisonExplosionVfxPool = nullptr;
    PoolData* poisonDamageVfxPool = nullptr;
    void Fields(Archive& archive) override;
    Routine Execute(CardRef card, CardRef target) const override;
};

}  // namespace TournamentBattle
