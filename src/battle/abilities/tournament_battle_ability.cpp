#include "battle/abilities/tournament_battle_ability.h"

#include <algorithm>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/damage_modifiers.h"
#include "engine/data/archive.h"

namespace TournamentBattle {

TournamentBattleAbility::TournamentBattleAbility() : attackBehaviour(std::make_unique<MeleeAttackBehaviour>()) {}
TournamentBattleAbility::~TournamentBattleAbility() = default;

AbilityBehaviour* TournamentBattleAbility::ExtraBehaviourAt(AbilityActivationTime time) const {
    if (!extraBehaviour) return nullptr;
    const auto times = extraBehaviour->ActivationTimes();
    return std::ranges::find(times, time) != times.end() ? extraBehaviour.get() : nullptr;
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
    archive("attackBehaviour", attackBehaviour);
    archive("extraBehaviour", extraBehaviour);
    archive("damageModifier", damageModifier);
}

}  // namespace TournamentBattle
