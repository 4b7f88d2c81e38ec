/*
 * Creates the per-card behaviours from the shared authored modifiers and carries out their changes
 * to incoming damage. Each behaviour edits the amount in place before the card loses power, and
 * keeps its own state, so cards with the same ability do not affect one another.
 */
#include <cmath>

#include "battle/abilities/battle_queries.h"
#include "battle/abilities/damage_modifiers.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/phases/attack_phase.h"
#include "core/services/random/random.h"
#include "platform/log.h"

namespace TournamentBattle::Modifiers {

std::unique_ptr<DamageModifierBehaviour> DamageMultiplierModifier::GetBehaviour(TournamentBattleCard& card) const {
    return std::make_unique<DamageMultiplierBehaviour>(card, multiplier);
}

std::unique_ptr<DamageModifierBehaviour> DodgeChanceDamageModifier::GetBehaviour(TournamentBattleCard& card) const {
    return std::make_unique<DodgeChanceBehaviour>(card, dodgeChance, shieldVfx);
}

std::unique_ptr<DamageModifierBehaviour> SurviveOnceDamageModifier::GetBehaviour(TournamentBattleCard& card) const {
    return std::make_unique<SurviveOnceBehaviour>(card, surviveHp, poisonSurviveVfx);
}

DamageMultiplierBehaviour::DamageMultiplierBehaviour(TournamentBattleCard& card, float multiplier)
    : DamageModifierBehaviour(card), _multiplier(multiplier) {
    Phases::AttackPhase::OnTurnStart.Add(this, &DamageMultiplierBehaviour::OnTurnStart);
}

// Mirrors the constructor's subscription; without it the static event would go on calling a
// destroyed object.
DamageMultiplierBehaviour::~DamageMultiplierBehaviour() {
    Phases::AttackPhase::OnTurnStart.Remove(this, &DamageMultiplierBehaviour::OnTurnStart);
}

void DamageMultiplierBehaviour::ModifyDamage(int& damage) {
    // Rounds up, so a multiplier of 0.5 turns 5 into 3 and a damage of 1 stays 1.
    if (!_playerside) damage = static_cast<int>(std::ceil(_multiplier * static_cast<float>(damage)));
}

void DodgeChanceBehaviour::ModifyDamage(int& damage) {
    if (_dodgeChance >= Random::Range(0, 100)) {
        damage = 0;
        BattleQueries::PlaceEffect(_shieldVfx, Card().GetTransform().Position());
    }
    Log::Info("[DodgeChance] damage will be: {}", damage);
}

void SurviveOnceBehaviour::ModifyDamage(int& damage) {
    // Damage equal to the card's power already counts as lethal. Smaller damage passes unchanged
    // and does not use up the one survival.
    if (_survivedOnce || damage < Card().Power()) return;
    BattleQueries::PlaceEffect(_surviveVfx, Card().GetTransform().Position());
    _survivedOnce = true;
    // With a power of 8 and a surviveHp of 1, a blow of 12 becomes 7 and leaves 1.
    damage = Card().Power() - _surviveHp;
    Log::Info("[SurviveOnce] damage will be: {}", damage);
}

}  // namespace TournamentBattle::Modifiers
