#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class CardData;
class CardRarityData;
class UnpackedCard;

/// Offers a newly revealed card for the battle deck. It remembers the last qualifying reveal (a new hit of a pack,
/// a single card, a three-card-game card); the flows that end a reveal then call `TryToIncludeCardInDeck` with the
/// step they would take next. A short deck takes the card at once and silently; a full deck opens the replace
/// screen, which runs the step once the player has answered.
///
/// The deck card to give up is chosen when the offer is made, not at the reveal, so the screen always names a card
/// that is still in the deck. The record lives in memory only, until the next offer or a newer reveal. A scene
/// singleton: a second copy destroys its own object; the reveal listeners belong to the registered one.
class AutoInclusionDeckManager : public Component {
public:
    /// Revealed cards of these rarities are never offered.
    std::vector<const CardRarityData*> exclusionRarities;

    ~AutoInclusionDeckManager() override { Release(); }
    static AutoInclusionDeckManager* Instance() { return _instance; }

    /// A new card is remembered, a deck card weaker than it exists, the basics battle tutorial is done and the deck
    /// lacks the card.
    static bool Available();
    /// Sets the saved game-loop phase to `BinderGame` unless it is `PromoBox`, then offers the remembered card. True
    /// when the replace screen opened and will call `nextAction`; false when the caller goes on by itself. Always
    /// forgets the record.
    static bool TryToIncludeCardInDeck(std::function<void()> nextAction);
    static void ResetManager();

    /// The reveal listeners, public so that the three reveals can be wired to them.
    void OnHitCard(UnpackedCard& card);
    void OnSingleCardRevealed(CardData& card);
    void OnThreeCardRevealed(bool isNew, CardData& card);

    const CardData* NewCard() const { return _newCard; }

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    void Remember(CardData& card);
    bool IsExcluded(const CardData& card) const;
    void Release();

    static inline AutoInclusionDeckManager* _instance = nullptr;

    CardData* _newCard = nullptr;
};
