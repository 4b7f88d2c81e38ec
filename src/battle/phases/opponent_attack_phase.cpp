/*
 * Runs the opponent's turn as a routine on the battle: Enter hands CO_Attack this side's Attack
 * step, which asks the AI for a pair, strikes and then refills the ground. PassTurn makes the
 * player's phase current.
 */
#include "battle/phases/opponent_attack_phase.h"

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/attack_strike.h"
#include "battle/phases/draw_card_phase.h"
#include "battle/phases/player_attack_phase.h"

namespace TournamentBattle::Phases {

void OpponentAttackPhase::Enter() {
    _playerCard = {};
    _opponentCard = {};
    TournamentBattleState& battle = Ctx();
    battle.StartRoutine(CO_Attack(*battle.Opponent, [this] { return Attack(); }));
}

void OpponentAttackPhase::PassTurn() { Ctx().SetPhase<PlayerAttackPhase>(); }

Routine OpponentAttackPhase::Attack() {
    TournamentBattleState& battle = Ctx();
    // Built once and kept, so later turns ask the same AI object.
    if (!_opponentAI) _opponentAI = std::make_unique<AI::OpponentAI>(battle);
    auto [attacker, target] = _opponentAI->DecideStrategy();
    _opponentCard = attacker;
    _playerCard = target;
    // Without a pair the step ends here, skipping the refill as well as the strike.
    if (!attacker || !target) co_return;
    co_await Strike(*attacker, *target);
    co_await DrawCardPhase::Co_DrawAndPlaceCards(battle);
}

}  // namespace TournamentBattle::Phases
