/*
 * Joins an ability's authored data to the behaviours that act on it. Attacks go straight to the
 * attack behaviour, while the extra behaviour is first matched against the moment asked about and
 * then handed back as a callable. Texts come from the localisation table or from the extra
 * behaviour.
 */
#include "battle/abilities/tournament_battle_ability.h"

#include <algorithm>
#include <stdexcept>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/damage_modifiers.h"
#include "engine/data/archive.h"
#include "engine/localisation/localisation.h"

namespace TournamentBattle {

TournamentBattleAbility::TournamentBattleAbility() : attackBehaviour(std::make_unique<MeleeAttackBehaviour>()) {}
// Defined here because the header only declares DamageModifier, and destroying its unique_ptr
// needs the full type.
TournamentBattleAbility::~TournamentBattleAbility() = default;

AbilityBehaviour* TournamentBattleAbility::ExtraBehaviourAt(AbilityActivationTime time) const {
    if (!extraBehaviour) return nullptr;
    // Kept in a local so that the iterator from find and the end it is compared with belong to the
    // same container.
    const auto times = extraBehaviour->ActivationTimes();
    return std::ranges::find(times, time) != times.end() ? extraBehaviour.get() : nullptr;
}

LocalizedString TournamentBattleAbility::DisplayNameText() const {
    return {"Catalogue", "ability-" + Localisation::EntryKey(displayName)};
}

std::string TournamentBattleAbility::Name() const {
    const LocalizedString text = DisplayNameText();
    return Localisation::TextOr(text.Table(), text.Entry(), displayName);
}

Routine TournamentBattleAbility::ExecuteAttack(AbilityBehaviour::CardRef card,
                                               AbilityBehaviour::CardRef targetCard) const {
    // This function is not a coroutine, so a missing behaviour throws at the call itself and not
    // when the routine is awaited.
    if (!attackBehaviour) throw std::logic_error("Ability " + displayName + " has no attack behaviour");
    return attackBehaviour->Execute(card, targetCard);
}

bool TournamentBattleAbility::TriggersBehaviour(AbilityActivationTime activationTime, AbilityCoroutine& routine) const {
    // Cleared first, so a variable reused by the caller cannot keep the routine of an earlier
    // moment.
    routine = nullptr;
    const AbilityBehaviour* behaviour = ExtraBehaviourAt(activationTime);
    if (!behaviour) return false;
    // Nothing runs until the caller invokes this. It holds a plain pointer to a behaviour this
    // ability owns, so the ability must outlive it.
    routine = [behaviour](AbilityBehaviour::CardRef card, AbilityBehaviour::CardRef target) {
        return behaviour->Execute(card, target);
    };
    return true;
}

std::string TournamentBattleAbility::GetAbilitySubText(const TournamentBattleCard& card) const {
    return extraBehaviour ? extraBehaviour->IconSubText(card) : std::string();
}

void TournamentBattleAbility::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("displayName", displayName);
    archive("description", description);
    archive("icon", icon);
    archive("disableTutorial", disableTutorial);
    archive("cardPowerValueMultiplier", cardPowerValueMultiplier);
    archive("aggressivity", aggressivity);
    archive("targetPriority", targetPriority);
    // Loading can replace the melee strike set by the constructor.
    archive("attackBehaviour", attackBehaviour);
    archive("extraBehaviour", extraBehaviour);
    archive("damageModifier", damageModifier);
}

}  // namespace TournamentBattle
