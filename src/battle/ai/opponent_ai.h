#pragma once

#include <memory>
#include <vector>

#include "battle/ai/opponent_strategy.h"

namespace TournamentBattle::AI {

/// The opponent's mind for one attack phase: each opponent turn it keeps the strategies that can act now (the
/// default one always can; going for the kill only when a player card is within reach), draws one by weight and
/// returns its move. Made with the phase, on `TournamentBattleState::Instance`, and lives as long as it.
class OpponentAI {
public:
    OpponentAI();
    explicit OpponentAI(TournamentBattleState& ctx);
    ~OpponentAI();

    TournamentBattleState& Ctx() const { return *_ctx; }
    /// The attacker and its target; the phase skips the attack when either is empty.
    Routines::Move DecideStrategy();

private:
    TournamentBattleState* _ctx;
    std::vector<std::unique_ptr<Routines::OpponentStrategy>> _strategies;
};

}  // namespace TournamentBattle::AI
