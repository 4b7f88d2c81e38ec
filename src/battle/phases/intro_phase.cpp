/*
 * Both decks start spawning in the same call, and only the opponent's spawn carries a callback,
 * which moves the battle on.
 */
#include "battle/phases/intro_phase.h"

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/phases/draw_card_phase.h"

namespace TournamentBattle::Phases {

void IntroPhase::Enter() {
    TournamentBattleState& battle = Ctx();
    battle.Player->Deck->SpawnCards(battle.PlayerDeck(), nullptr);
    Ref<TournamentBattleState> state = battle;
    battle.Opponent->Deck->SpawnCards(battle.OpponentDeck(), [state] {
        // The callback runs later, when the battle may already be destroyed or decided.
        if (state && !state->GameEnded()) state->SetPhase<DrawCardPhase>();
    });
}

}  // namespace TournamentBattle::Phases
