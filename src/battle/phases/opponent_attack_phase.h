#pragma once

#include <memory>

#include "battle/ai/opponent_ai.h"
#include "battle/phases/attack_phase.h"
#include "engine/scene/ref.h"

namespace TournamentBattle::Phases {

/// The opponent's turn: the opponent's AI picks an attacker and a target, and the attacker's ability attacks. A turn
/// in which the AI finds no move passes without an attack.
class OpponentAttackPhase final : public AttackPhase {
public:
    using AttackPhase::AttackPhase;

    void Enter() override;

private:
    Routine Attack();
    void PassTurn() override;

    Ref<TournamentBattleCard> _playerCard;
    Ref<TournamentBattleCard> _opponentCard;
    /// Made on the phase's first turn, with the battle it serves.
    std::unique_ptr<AI::OpponentAI> _opponentAI;
};

}  // namespace TournamentBattle::Phases
