/*
 * Binds each modifier's fields to the keys of its authored data; a renamed key would no longer
 * match data written under the old one.
 */
#include "battle/abilities/damage_modifiers.h"

#include "core/services/pools/pool_data.h"

namespace TournamentBattle::Modifiers {

void DamageMultiplierModifier::Fields(Archive& archive) {
    archive("affectedSide", affectedSide);
    archive("multiplier", multiplier);
}

void DodgeChanceDamageModifier::Fields(Archive& archive) {
    archive("dodgeChance", dodgeChance);
    archive("shieldVfx", shieldVfx);
}

void SurviveOnceDamageModifier::Fields(Archive& archive) {
    archive("surviveHp", surviveHp);
    archive("poisonSurviveVfx", poisonSurviveVfx);
}

}  // namespace TournamentBattle::Modifiers
