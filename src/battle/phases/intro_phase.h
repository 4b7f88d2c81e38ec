#pragma once

#include "battle/state/tournament_battle_state.h"

namespace TournamentBattle::Phases {

/// A battle's opening: both decks fly onto their piles, the opponent's half a second after the player's; the draw
/// phase follows once the opponent's last card has landed.
class IntroPhase final : public TournamentBattleState::Phase {
public:
    using TournamentBattleState::Phase::Phase;

    void Enter() override;
    void Update() override {}
    void Exit() override {}
};

}  // namespace TournamentBattle::Phases
