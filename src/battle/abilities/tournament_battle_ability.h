#pragma once

#include <memory>
#include <string>

#include "battle/abilities/ability_behaviours.h"
#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"

namespace TournamentBattle {

namespace Modifiers {
class DamageModifier;
}

/// A card's battle ability: its name, description and icon, how its pure power is derived from its real power, how
/// attractive it is to the opponent, how the card attacks, what it does besides at its moments and how it changes the
/// damage the card takes. Shared by every card that has it and never changed during a battle.
class TournamentBattleAbility : public SavableScriptableObject {
public:
    std::string displayName;
    LocalizedString description;
    AssetReference icon;
    bool disableTutorial = false;
    /// Divides real power into pure power.
    float cardPowerValueMultiplier = 1;
    int aggressivity = 0;
    int targetPriority = 0;
    /// A melee strike unless authored otherwise.
    std::unique_ptr<AbilityBehaviour> attackBehaviour;
    std::unique_ptr<AbilityBehaviour> extraBehaviour;
    std::unique_ptr<Modifiers::DamageModifier> damageModifier;

    TournamentBattleAbility();
    ~TournamentBattleAbility() override;

    /// The name a player reads: the catalogue's entry for `displayName`.
    LocalizedString DisplayNameText() const;
    /// The name in the selected language, or as written where the table has none.
    std::string Name() const;
    AbilityBehaviour* AttackBehaviour() const { return attackBehaviour.get(); }
    /// Makes each battle card's own damage modifier when the card is set up; null when the ability has none.
    Modifiers::DamageModifier* DamageModifier() const { return damageModifier.get(); }
    /// The extra behaviour when it runs at that moment; null otherwise.
    AbilityBehaviour* ExtraBehaviourAt(AbilityActivationTime time) const;
    /// An ability with an extra behaviour gets its one-time hint unless the designer turned it off.
    bool NeedsTutorial() const { return extraBehaviour && !disableTutorial; }

    /// The card's attack on the chosen enemy card: the attack behaviour's run, which the turn waits for.
    Routine ExecuteAttack(AbilityBehaviour::CardRef card, AbilityBehaviour::CardRef targetCard) const;
    /// True, with the extra behaviour's run in `routine`, when the extra behaviour runs at that moment; otherwise
    /// false, and `routine` is left empty.
    bool TriggersBehaviour(AbilityActivationTime activationTime, AbilityCoroutine& routine) const;
    /// The extra behaviour's icon text for that card; empty without an extra behaviour.
    std::string GetAbilitySubText(const TournamentBattleCard& card) const;

    void Fields(Archive& archive) override;
};

}  // namespace TournamentBattle
