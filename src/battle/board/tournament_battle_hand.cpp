/*
 * Lays cards out in a fan and later sends them to the ground. `PickupCards` takes each card as its
 * child and flies it to the place `GetFanPlace` computes; `PlaceCards` then puts the attacker in
 * slot 0 and the others in the slots after it, one flight at a time, and empties the hand.
 */
#include "battle/board/tournament_battle_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace TournamentBattle {

void TournamentBattleHand::Awake() { _actor = GetObject().GetInParent<TournamentBattleActor>(); }

// Spacing narrows from 6 for two cards to 5 for five or more. With five cards, index 0 lies at x
// -10 with a turn of 20, index 2 at the centre, raised by 2 and unturned, and index 4 at x 10 with
// a turn of -20. The opponent's turns have 180 added.
TournamentBattleHand::FanPlace TournamentBattleHand::GetFanPlace(int index, int count) const {
    const float baseTurn = _actor && !_actor->IsPlayer() ? 180.f : 0.f;
    if (count <= 1) return {glm::vec3(0), baseTurn};
    const float n = static_cast<float>(count);
    const float d = cardsPositionOffsetXRange.Evaluate(std::clamp((n - 2) / 3, 0.f, 1.f));
    const glm::vec3 step{d, 0, cardsPositionOffsetZ};
    // Centred along x, so the fan sits over the hand's place whatever its size.
    const glm::vec3 start = -step * (n - 1) / 2.f;
    const float t = count < 3 ? static_cast<float>(index) : static_cast<float>(index) / (n - 1);
    glm::vec3 position = start + step * static_cast<float>(index);
    position.y += cardsSinOffsetY * std::sin(std::numbers::pi_v<float> * t);
    return {position, baseTurn + cardsRotationRange.Evaluate(t)};
}

void TournamentBattleHand::PickupCards(const std::vector<TournamentBattleCard*>& cards) {
    const bool player = _actor && _actor->IsPlayer();
    // Places are computed for the final size, so the first of several new cards already goes where
    // it will stay in the full fan.
    const int count = static_cast<int>(_cards.size() + cards.size());
    int index = static_cast<int>(_cards.size());
    for (TournamentBattleCard* card : cards) {
        card->GetObject().SetParent(&GetObject(), true);
        const FanPlace place = GetFanPlace(index, count);
        const float delay = (player ? 0 : 0.5f) + pickupCardsDelay * static_cast<float>(index);
        Tweens::LocalMove(card->GetTransform(), place.position, 0.5f).Ease(Ease::OutSine).Delay(delay);
        // The turn goes into the y Euler angle.
        Tweens::LocalRotate(card->GetTransform(), glm::vec3(0, place.turn, 0), 0.5f).Ease(Ease::OutSine).Delay(delay);
        if (player) {
            card->SetInteractable(true);
            card->ShowUI();
        }
        _cards.emplace_back(*card);
        ++index;
    }
}

// `onComplete` is taken by value so that the coroutine keeps its own copy across the waits.
Routine TournamentBattleHand::PlaceCards(TournamentBattleCard& attackingCard, std::function<void()> onComplete) {
    TournamentBattleGround& ground = *_actor->Ground;
    Ref<TournamentBattleCard> attacker = attackingCard;
    co_await TweenWaiting::WaitForCompletionFix(ground.PlaceCard(attackingCard, 0));
    std::erase(_cards, attacker);
    int slot = 1;
    // Walks a copy, since `_cards` may change during a wait. A card gone by its turn uses up no
    // slot, so the rest close up without a gap.
    for (Ref<TournamentBattleCard> card : std::vector(_cards)) {
        if (!card || slot >= ground.SlotCount()) continue;
        co_await TweenWaiting::WaitForCompletionFix(ground.PlaceCard(*card, slot++));
    }
    _cards.clear();
    if (onComplete) onComplete();
}

void TournamentBattleHand::Cleanup() {
    for (const Ref<TournamentBattleCard>& card : _cards)
        if (card) Destroy(card->GetObject());
    _cards.clear();
}

}  // namespace TournamentBattle
