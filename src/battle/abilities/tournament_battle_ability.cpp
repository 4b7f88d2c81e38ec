#include "battle/abilities/tournament_battle_ability.h"

#include "engine/data/archive.h"

namespace TournamentBattle {

void TournamentBattleAbility::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("displayName", displayName);
    archive("description", description);
    archive("icon", icon);
    archive("disableTutorial", disableTutorial);
    archive("cardPowerValueMultiplier", cardPowerValueMultiplier);
    archive("aggressivity", aggressivity);
    archive("targetPriority", targetPriority);
}

}  // namespace TournamentBattle
