#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "core/services/random/range.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "minigames/physical/type_battle/battle_game_state.h"

class CardData;
class Object;

namespace BattleGame {

class BattleGameCard;

/// One side's hand of the type-matchup battle: its cards in a fan, and the one it played last. A played card flies
/// in an arc onto `placeTarget` and is then resolved by the state (the player's attacks, the opponent's ends its
/// turn). Only one card of a hand is in play at a time. Its play animation dies with it or when it is disabled.
class BattleGameHand : public Component {
public:
    /// Any hand has played a card.
    static inline Event<> OnCardClicked;

    BattleGameState::Side side = BattleGameState::Side::Player;
    std::function<BattleGameCard&(Object& parent)> cardPrefab;
    float spawnCardDelay = 0.2f;
    /// The step between cards across the fan, for hands of 2 to 5 cards.
    RangeFloat cardsPositionOffsetXRange{6, 5};
    float cardsPositionOffsetZ = -0.5f;
    float cardsSinOffsetY = 0.8f;
    RangeFloat cardsRotationRange{8, -8};
    Ref<Object> placeTarget;

    BattleGameCard* PlacedCard() const { return _placedCard.Get(); }
    const std::vector<Ref<BattleGameCard>>& Cards() const { return _cards; }
    bool Playing() const { return _sequence.IsActive(); }

    void SpawnCards(const std::vector<CardData*>& cards);
    void PlaceCard(BattleGameCard& card);
    /// The opponent's play: a card of its hand at random, turned into `data`.
    void PlaceRandomCard(CardData& data);
    void RegroupCards();
    void PickUpPlacedCard();
    /// Takes the played card out of the hand's list; it stays on the table until it is destroyed.
    void RemovePlacedCard();
    /// Destroys every card, the played one too.
    void ClearHand();
    void SetCardsInteractable(bool interactable);

    /// The pose of card `i` of a fan of `n`; `dealing` spreads a fan as dealt, otherwise as regrouped.
    std::pair<glm::vec3, glm::vec3> FanPose(int i, int n, bool dealing) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _sequence.Kill(); }

private:
    void OnTurnStart();
    void Placed(BattleGameCard& card);

    std::vector<Ref<BattleGameCard>> _cards;
    Ref<BattleGameCard> _placedCard;
    Sequence _sequence;
};

}  // namespace BattleGame
