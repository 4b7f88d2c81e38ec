#pragma once

#include "battle/phases/attack_phase.h"
#include "engine/scene/ref.h"

namespace TournamentBattle::Phases {

/// The player's turn. Once a player card is ready it switches the pointer on and waits for two taps: one of the
/// player's ready cards as the attacker (which lifts while the others darken; tapping it again drops it, tapping
/// another ready card swaps), then any opponent card as the target, a final choice. A turn without a ready card
/// passes without any choice.
class PlayerAttackPhase final : public AttackPhase {
public:
    static inline Event<> OnStart;
    static inline Event<> OnPlayerCardSelected;
    static inline Event<> OnTargetCardSelected;

    using AttackPhase::AttackPhase;

    TournamentBattleCard* PlayerCard() const { return _playerCard.Get(); }
    TournamentBattleCard* OpponentCard() const { return _opponentCard.Get(); }

    void Enter() override;
    /// A tap released on a placed card during this turn.
    void OnClick(TournamentBattleCard& card);
    /// Darkens (true) or lights every player card on the ground but the chosen attacker.
    void SetPlayerCardsDark(bool dark) const;

private:
    Routine Attack();
    void ChooseAttacker(TournamentBattleCard& card);
    void PassTurn() override;

    Ref<TournamentBattleCard> _playerCard;
    Ref<TournamentBattleCard> _opponentCard;
};

}  // namespace TournamentBattle::Phases
