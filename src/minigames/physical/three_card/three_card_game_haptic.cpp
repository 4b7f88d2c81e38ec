/*
 * Turns the three-card game's static events into vibration, with this component as the key under
 * which every handler is added and later removed.
 */
#include "minigames/physical/three_card/three_card_game_haptic.h"

#include "minigames/physical/three_card/three_card_game_card.h"
#include "minigames/physical/three_card/three_card_game_state.h"

void ThreeCardGameHaptic::Awake() {
    ThreeCardGame::ThreeCardGameCard::OnCardPlaced.Add(this, [this] { Impact(cardPlacedImpact); });
    ThreeCardGameState::OnCardSelected.Add(this, [this] { Impact(cardSelectedImpact); });
    ThreeCardGameState::OnCardsShuffle.Add(this, [this] { Play(cardShuffleAnim); });
    ThreeCardGameState::OnCardRevealed.Add(this, &ThreeCardGameHaptic::OnCardRevealed);
}

// The events are static and outlive this component, so a handler left behind would run on a
// destroyed object.
void ThreeCardGameHaptic::OnDestroy() {
    ThreeCardGame::ThreeCardGameCard::OnCardPlaced.RemoveAll(this);
    ThreeCardGameState::OnCardSelected.RemoveAll(this);
    ThreeCardGameState::OnCardsShuffle.RemoveAll(this);
    ThreeCardGameState::OnCardRevealed.RemoveAll(this);
}
