#include "battle/phases/opponent_attack_phase.h"

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/attack_strike.h"
#include "battle/phases/draw_card_phase.h"
#include "battle/phases/player_attack_phase.h"

namespace TournamentBattle::Phases {

namespace {

/// The opponent's choice of attacker and target: its strongest ready card, at the player card it beats by the
/// least, or else the player's weakest.
std::pair<TournamentBattleCard*, TournamentBattleCard*> DecideStrategy(TournamentBattleState& battle) {
    TournamentBattleCard* attacker = nullptr;
    for (TournamentBattleCard& card : battle.Opponent->Ground->NotNullCards())
        if (card.CanAttack() && (!attacker || card.Power() > attacker->Power())) attacker = &card;
    if (!attacker) return {};
    TournamentBattleCard *beaten = nullptr, *weakest = nullptr;
    for (TournamentBattleCard& card : battle.Player->Ground->NotNullCards()) {
        if (!weakest || card.Power() < weakest->Power()) weakest = &card;
        if (card.Power() < attacker->Power() && (!beaten || card.Power() > beaten->Power())) beaten = &card;
    }
    return {attacker, beaten ? beaten : weakest};
}

}  // namespace

void OpponentAttackPhase::Enter() {
    _playerCard = {};
    _opponentCard = {};
    TournamentBattleState& battle = Ctx();
    battle.StartRoutine(CO_Attack(*battle.Opponent, [this] { return Attack(); }));
}

void OpponentAttackPhase::PassTurn() { Ctx().SetPhase<PlayerAttackPhase>(); }

Routine OpponentAttackPhase::Attack() {
    TournamentBattleState& battle = Ctx();
    auto [attacker, target] = DecideStrategy(battle);
    _opponentCard = attacker;
    _playerCard = target;
    if (!attacker || !target) co_return;
    co_await Strike(*attacker, *target);
    co_await DrawCardPhase::Co_DrawAndPlaceCards(battle);
}

}  // namespace TournamentBattle::Phases
