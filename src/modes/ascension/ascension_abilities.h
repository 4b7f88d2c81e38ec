#pragma once

#include <memory>
#include <vector>

#include "battle/abilities/ability_behaviours.h"

namespace TournamentBattle {
class TournamentBattleAbility;
}
namespace Ascension::Perks {
class Perk;
}

namespace Ascension::Abilities {

/// On death, strikes some cards and heals others.
class HauntingBuffBehaviour final : public TournamentBattle::AbilityBehaviour {
public:
    static inline Event<> OnAttackStart;
    static inline Event<> OnAttackPerformed;
    static inline Event<> OnHealStart;
    static inline Event<> OnHealPerformed;

    std::unique_ptr<TournamentBattle::AbilityTargetSelector> damageSelector;
    float damageInitialPowerPercent = 0.4f;
    PoolData* fireballPool = nullptr;
    PoolData* hitVfxPool = nullptr;
    std::unique_ptr<TournamentBattle::AbilityTargetSelector> healSelector;
    float healPowerPercent = 0.2f;
    PoolData* healballPool = nullptr;
    PoolData* healVfxPool = nullptr;

    HauntingBuffBehaviour();
    ~HauntingBuffBehaviour() override;
    std::vector<TournamentBattle::AbilityActivationTime> ActivationTimes() const override {
        return {TournamentBattle::AbilityActivationTime::Death};
    }
    void Fields(Archive& archive) override;
};

/// When placed, the card takes one of these abilities at random and shows `meleePerk`.
class RandomAbilityBehaviour final : public TournamentBattle::AbilityBehaviour {
public:
    static inline Event<> OnAbilitychanged;

    std::vector<TournamentBattle::TournamentBattleAbility*> abilities;
    Perks::Perk* meleePerk = nullptr;

    std::vector<TournamentBattle::AbilityActivationTime> ActivationTimes() const override {
        return {TournamentBattle::AbilityActivationTime::OnPlaced};
    }
    void Fields(Archive& archive) override;
};

}  // namespace Ascension::Abilities
