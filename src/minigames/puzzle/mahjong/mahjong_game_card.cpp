/*
 * Stands between the game and the card's parts: the game's calls go on to the graphic, the
 * animator and the click target, and taps go back to the game. The card holds its cell and picked
 * flag but decides no rules itself.
 */
#include "minigames/puzzle/mahjong/mahjong_game_card.h"

#include "collection/views/completed_card.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_target.h"
#include "minigames/puzzle/mahjong/mahjong_card_animator.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"

namespace MahjongGame {

void MahjongGameCard::Awake() {
    _cardGraphic = GetObject().GetInChildren<CompletedCard>(true);
    _cardAnimator = GetObject().GetInChildren<MahjongCardAnimator>(true);
    _clickTarget = GetObject().GetInChildren<ClickTarget>(true);
    if (selectedObj) selectedObj->SetActive(false);
}

// Without an animator the card reads as settled, so a match does not wait for it.
bool MahjongGameCard::Animating() const { return _cardAnimator && _cardAnimator->Animating(); }

void MahjongGameCard::Setup(CardData& data, GridCell logicPos) {
    _logicPosition = logicPos;
    cardData = &data;
    if (!_cardGraphic) return;
    _cardGraphic->Setup(data, 0);
    _cardGraphic->ShowUI(false, false);
}

void MahjongGameCard::SetSelect(bool selected, bool selectAnimation) {
    _selected = selected;
    if (selectedObj) selectedObj->SetActive(selected);
    // A match clears the mark with the animation off, so the card stays raised for its flight
    // instead of sinking back first.
    if (selectAnimation && _cardAnimator) _cardAnimator->SelectAnimation(selected);
}

void MahjongGameCard::SetInteractable(bool interactable) {
    // Switches the click target's object, leaving the card itself visible and active.
    if (_clickTarget) _clickTarget->GetObject().SetActive(interactable);
}

void MahjongGameCard::SetFree(bool isFree, bool /*immediate*/) {
    if (lockedObj) lockedObj->SetActive(!isFree);
}

void MahjongGameCard::CombineInPos(glm::vec3 midPos) {
    if (_cardAnimator) _cardAnimator->CombineInPos(midPos);
}

void MahjongGameCard::KillTweens() {
    if (_cardAnimator) _cardAnimator->KillTweens();
}

void MahjongGameCard::OnClick() {
    if (MahjongGameState* game = MahjongGameState::Instance()) game->ClickCard(*this);
}

}  // namespace MahjongGame
