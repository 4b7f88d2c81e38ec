/*
 * Fills a side's pile with face-down cards and hands them to the ground one at a time. `_cards`
 * runs from bottom to top, so spawning reads the deck backwards and drawing pops the back. The
 * vector changes at once while the tweens run on behind it: a card counts as in the pile before it
 * lands there, and as gone from it before it reaches its slot.
 */
#include "battle/board/tournament_battle_deck.h"

#include <string>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"

namespace TournamentBattle {

namespace {

constexpr float SpawnHeight = 7, SpawnSeconds = 0.4f, OpponentDelay = 0.5f;

}  // namespace

void TournamentBattleDeck::Awake() {
    _actor = GetObject().GetInParent<TournamentBattleActor>();
    SetCardsAmountTextVisible(false);
}

// Replaces whatever the pile held. With three entries, index 0 at the bottom gets entry 2 and
// index 2 on top gets entry 0, so entry 0 is drawn first.
void TournamentBattleDeck::SpawnCards(const std::vector<DeckCardData>& deckCards, std::function<void()> onComplete) {
    Cleanup();
    const int count = static_cast<int>(deckCards.size());
    for (int i = 0; i < count; ++i) SpawnCard(deckCards[count - 1 - i], i, i == count - 1, onComplete);
}

void TournamentBattleDeck::SpawnCard(const DeckCardData& entry, int index, bool last,
                                     const std::function<void()>& onComplete) {
    TournamentBattleCard& card = cardPrefab(GetObject());
    const bool player = _actor && _actor->IsPlayer();
    // Named by the side and the deck entry it shows, so a player (or the bot) can tell the cards apart.
    card.GetObject().name = std::string(player ? "PlayerCard" : "OpponentCard") + std::to_string(index + 1);
    Transform& transform = card.GetTransform();
    const glm::vec3 place{0, offsetY * static_cast<float>(index), 0};
    // Face down: the card's face looks at the cloth until it is drawn.
    transform.SetLocalEulerAngles({0, 0, 180});
    transform.SetLocalPosition(place + glm::vec3(0, SpawnHeight, 0));
    transform.SetLocalScale(glm::vec3(0));
    // Staggers the cards from the bottom up: with the default delay, index 3 starts after 0.75
    // seconds for the player and 1.25 for the opponent.
    const float delay = (player ? 0 : OpponentDelay) + spawnCardDelay * static_cast<float>(index);
    Tweens::LocalMove(transform, place, SpawnSeconds).Ease(Ease::OutSine).Delay(delay);
    // Move and scale share one delay and length, so the end of the scale stands for the landing.
    // `onComplete` is captured by copy because it runs long after this call returns.
    Tweens::Scale(transform, 1.f, SpawnSeconds).Ease(Ease::OutSine).Delay(delay).OnComplete([last, onComplete] {
        OnCardSpawned.Raise();
        if (last && onComplete) onComplete();
    });
    card.Setup(entry);
    card.SetInteractable(false);
    card.SetOwner(_actor.Get());
    _cards.emplace_back(card);
}

Routine TournamentBattleDeck::DrawCardAndPlaceIt() {
    // Taken out before the flight, so the count written afterwards no longer includes this card.
    Ref<TournamentBattleCard> card = _cards.back();
    _cards.pop_back();
    card->SetInteractable(true);
    card->ShowUI();
    TournamentBattleGround& ground = *_actor->Ground;
    // A null card asks for the lowest empty slot. A full ground would give -1, which `PlaceCard`
    // cannot take.
    const int slot = ground.GetIndexOf(nullptr);
    SetCardsAmountTextVisible(false);
    co_await TweenWaiting::WaitForCompletionFix(ground.PlaceCard(*card, slot));
    // The last card leaves the label hidden, so it never shows 0.
    if (_cards.empty()) co_return;
    if (cardsAmountText) cardsAmountText->SetText(std::to_string(_cards.size()));
    SetCardsAmountTextVisible(true);
}

void TournamentBattleDeck::SetCardsAmountTextVisible(bool visible) {
    if (cardsAmountContainer) cardsAmountContainer->SetActive(visible);
}

void TournamentBattleDeck::Cleanup() {
    for (const Ref<TournamentBattleCard>& card : _cards)
        if (card) Destroy(card->GetObject());
    _cards.clear();
    SetCardsAmountTextVisible(false);
}

}  // namespace TournamentBattle
