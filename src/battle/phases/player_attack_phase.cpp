/*
 * Runs the player's turn as a routine that waits on taps. Enter starts Attack through CO_Attack;
 * Attack suspends until OnClick has stored both an attacker and a target, then strikes and refills
 * the ground. The two card references are the only link between the taps and the routine.
 */
#include "battle/phases/player_attack_phase.h"

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/attack_strike.h"
#include "battle/phases/draw_card_phase.h"
#include "battle/phases/opponent_attack_phase.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_manager.h"
#include "platform/log.h"

namespace TournamentBattle::Phases {

namespace {

void SetPointer(bool active) {
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(active);
}

}  // namespace

void PlayerAttackPhase::Enter() {
    // The phase object serves every turn, so a pair left from the last one would end the wait in
    // Attack at once.
    _playerCard = {};
    _opponentCard = {};
    TournamentBattleState& battle = Ctx();
    battle.StartRoutine(CO_Attack(*battle.Player, [this] { return Attack(); }));
}

void PlayerAttackPhase::PassTurn() { Ctx().SetPhase<OpponentAttackPhase>(); }

Routine PlayerAttackPhase::Attack() {
    TournamentBattleState& battle = Ctx();
    co_await Wait::Seconds(0.2f);
    bool anyReady = false;
    for (TournamentBattleCard& card : battle.Player->Ground->NotNullCards()) anyReady |= card.CanAttack();
    // Leaving here keeps the pointer untouched and OnStart unraised.
    if (!anyReady) co_return;
    OnStart.Raise();
    SetPointer(true);
    SetPlayerCardsDark(false);
    co_await Wait::Until([this] { return _playerCard && _opponentCard; });
    SetPlayerCardsDark(false);
    OnTargetCardSelected.Raise();
    SetPointer(false);
    co_await Strike(*_playerCard, *_opponentCard);
    co_await DrawCardPhase::Co_DrawAndPlaceCards(battle);
}

void PlayerAttackPhase::OnClick(TournamentBattleCard& card) {
    if (card.Owner() == Ctx().Player.Get()) {
        // A stored target locks the attacker too, so the pair cannot change between the second tap
        // and the strike.
        if (!card.CanAttack() || _opponentCard) return;
        if (_playerCard.Get() == &card) {
            card.FallDownAnimation();
            _playerCard = {};
            SetPlayerCardsDark(false);
            return;
        }
        if (!_playerCard) Log::Info("Selected player {}", card.GetObject().name);
        OnPlayerCardSelected.Raise();
        if (TournamentBattleCard* old = _playerCard.Get()) {
            old->FallDownAnimation();
            _playerCard = {};
            // Lights the whole row while no attacker is set. The newly tapped card was darkened
            // when the old one was chosen, and ChooseAttacker skips it, so it would otherwise lift
            // while still dark.
            SetPlayerCardsDark(false);
        }
        ChooseAttacker(card);
        return;
    }
    // A target counts only after an attacker, and only the first one is kept.
    if (!_playerCard || _opponentCard) return;
    Log::Info("Selected opponent {}", card.GetObject().name);
    _opponentCard = card;
}

void PlayerAttackPhase::ChooseAttacker(TournamentBattleCard& card) {
    // Stored before the darkening below, which leaves out whichever card is stored here.
    _playerCard = card;
    card.LiftUpAnimation();
    SetPlayerCardsDark(true);
}

void PlayerAttackPhase::SetPlayerCardsDark(bool dark) const {
    for (TournamentBattleCard& card : Ctx().Player->Ground->NotNullCards())
        if (&card != _playerCard.Get()) card.SetDark(dark ? 1.f : 0.f);
}

}  // namespace TournamentBattle::Phases
