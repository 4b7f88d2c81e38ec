/*
 * Ties the board's card events to vibration for as long as this component lives, adding its
 * handlers in Awake and removing them under the same owner key in OnDestroy.
 */
#include "battle/hud/tournament_battle_haptic_feedback.h"

#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"

namespace TournamentBattle {

void TournamentBattleHapticFeedback::Awake() {
    TournamentBattleGround::OnPlaced.Add(this, [this] { Impact(cardPlacedImpact); });
    TournamentBattleCard::OnSelect.Add(this, [this] { Impact(cardSelectImpact); });
    TournamentBattleCard::OnHold.Add(this, [this] { Impact(cardHoldImpact); });
    TournamentBattleCard::OnTakeDamage.Add(this, [this] { Impact(cardTakeDamageImpact); });
    TournamentBattleCard::OnDie.Add(this, &TournamentBattleHapticFeedback::OnDie);
}

void TournamentBattleHapticFeedback::OnDestroy() {
    // These events are static and outlive this component, and the handlers capture `this`, so an
    // event added in Awake needs its removal here too.
    TournamentBattleGround::OnPlaced.RemoveAll(this);
    TournamentBattleCard::OnSelect.RemoveAll(this);
    TournamentBattleCard::OnHold.RemoveAll(this);
    TournamentBattleCard::OnTakeDamage.RemoveAll(this);
    TournamentBattleCard::OnDie.RemoveAll(this);
}

}  // namespace TournamentBattle
