/*
 * Treats one side's pile, hand and ground as a unit. A reference that is not set counts as holding
 * no cards, and its clean-up is skipped.
 */
#include "battle/board/tournament_battle_actor.h"

#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/board/tournament_battle_hand.h"
#include "battle/state/tournament_battle_state.h"

namespace TournamentBattle {

void TournamentBattleActor::Awake() {
    TournamentBattleState::OnBattleStart.Add(this, &TournamentBattleActor::OnBattleStart);
}

// The battle-start event is static and can outlive this actor, so the subscription made in Awake
// has to be taken back.
void TournamentBattleActor::OnDestroy() {
    TournamentBattleState::OnBattleStart.Remove(this, &TournamentBattleActor::OnBattleStart);
}

bool TournamentBattleActor::NoMoreCards() const {
    return (!Ground || !Ground->HasCards()) && (!Deck || Deck->IsEmpty());
}

void TournamentBattleActor::Cleanup() {
    if (Deck) Deck->Cleanup();
    if (Hand) Hand->Cleanup();
    if (Ground) Ground->Cleanup();
}

}  // namespace TournamentBattle
