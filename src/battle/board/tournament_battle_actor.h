#pragma once

#include "battle/battle_side.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace TournamentBattle {

class TournamentBattleDeck;
class TournamentBattleGround;
class TournamentBattleHand;

/// One side of the battle: its draw pile, its hand and its row of ground slots, authored beside it.
class TournamentBattleActor : public Component {
public:
    TournamentBattleSide Side = TournamentBattleSide::Player;
    Ref<TournamentBattleDeck> Deck;
    Ref<TournamentBattleHand> Hand;
    Ref<TournamentBattleGround> Ground;

    bool IsPlayer() const { return Side == TournamentBattleSide::Player; }
    /// Nothing on the ground and nothing left to draw: the game-over rule's test.
    bool NoMoreCards() const;
    /// The pile's, the hand's and the ground's clean-ups, in that order.
    void Cleanup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleStart() {}
};

}  // namespace TournamentBattle
