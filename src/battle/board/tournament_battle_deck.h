#pragma once

#include <functional>
#include <vector>

#include "battle/deck_card_data.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Label;
class Object;

namespace TournamentBattle {

class TournamentBattleActor;
class TournamentBattleCard;

/// A side's draw pile. `SpawnCards` flies a whole deck face down onto it, one card after another; the deck's first
/// entry lands on top and is drawn first. `DrawCardAndPlaceIt` takes the top card and flies it onto the lowest empty
/// ground slot. The count label shows how many cards are left while there are some and nothing flies.
class TournamentBattleDeck : public Component {
public:
    static inline Event<> OnCardSpawned;

    /// Builds one card under the pile; the pile sets it up and places it.
    std::function<TournamentBattleCard&(Object& parent)> cardPrefab;
    float spawnCardDelay = 0.25f;
    float offsetY = 0.2f;
    Ref<Object> cardsAmountContainer;
    Ref<Label> cardsAmountText;

    /// Bottom first: the last card is the top one, drawn next.
    const std::vector<Ref<TournamentBattleCard>>& Cards() const { return _cards; }
    bool IsEmpty() const { return _cards.empty(); }
    TournamentBattleActor* Actor() const { return _actor.Get(); }

    /// An empty deck spawns nothing and never calls `onComplete`.
    void SpawnCards(const std::vector<DeckCardData>& deckCards, std::function<void()> onComplete);
    /// Precondition: the pile holds a card and the ground has an empty slot.
    Routine DrawCardAndPlaceIt();
    void SetCardsAmountTextVisible(bool visible);
    void Cleanup();

protected:
    void Awake() override;

private:
    void SpawnCard(const DeckCardData& entry, int index, bool last, const std::function<void()>& onComplete);

    std::vector<Ref<TournamentBattleCard>> _cards;
    Ref<TournamentBattleActor> _actor;
};

}  // namespace TournamentBattle
