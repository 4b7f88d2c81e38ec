#pragma once

#include "battle/state/tournament_battle_state.h"
#include "engine/routines/routine.h"

namespace TournamentBattle::Phases {

/// The win payout. Registered with the phases but never entered: the game-completed sequence runs its payout
/// routine on a win. Every surviving player card pays (ground cards in slot order, then the pile), 20 for the first,
/// 10 for the next two and 5 for each other, each with the income boost, doubled in a trophy-road challenge match.
/// The whole amount is credited at once; the cards then jump one by one and show what each brought.
class EndPhase final : public TournamentBattleState::Phase {
public:
    using TournamentBattleState::Phase::Phase;

    static Routine Co_DestroyPlayerCards();
    /// The sum over the first `amount` cards; 0 for none.
    static int GetRewardByAliveCards(int amount, int multiplier);
    static int GetRewardByCardIndex(int index, int multiplier);

    void Enter() override {}
    void Update() override {}
    void Exit() override {}
};

}  // namespace TournamentBattle::Phases
