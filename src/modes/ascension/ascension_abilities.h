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

/// On death, strikes some cards with a share of the card's pure power, then heals others with another share of it
/// (its power is 0 by then, so the heal is taken from the pure power too). The heal runs whether or not anything was
/// struck.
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
    Routine Execute(CardRef card, CardRef target) const override;
    /// The blow each struck card takes, shown under the ability's icon.
    std::string IconSubText(const TournamentBattle::TournamentBattleCard& card) const override;
    int DamageAmount(const TournamentBattle::TournamentBattleCard& card) const;
    int HealAmount(const TournamentBattle::TournamentBattleCard& card) const;
    void Fields(Archive& archive) override;
};

/// When placed, the card takes one of these abilities at random and is set up again around it at its base power,
/// showing `meleePerk`; its face shows again afterwards. The ability goes to the battle card's own copy of its card,
/// never to the catalogue's. Nothing happens with an empty list. The new ability's own placement behaviour does not
/// run: the placement has passed.
class RandomAbilityBehaviour final : public TournamentBattle::AbilityBehaviour {
public:
    static inline Event<> OnAbilitychanged;

    std::vector<TournamentBattle::TournamentBattleAbility*> abilities;
    Perks::Perk* meleePerk = nullptr;

    std::vector<TournamentBattle::AbilityActivationTime> ActivationTimes() const override {
        return {TournamentBattle::AbilityActivationTime::OnPlaced};
    }
    Routine Execute(CardRef card, CardRef target) const override;
    void Fields(Archive& archive) override;
};

}  // namespace Ascension::Abilities
