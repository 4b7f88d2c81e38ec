/*
 * Keeps the player's deck as a list of saved card references and builds the strongest deck from
 * the collection. Power is worked out from the current upgrades on demand, so the deck stores no
 * numbers that could go stale. Edits end in Changed, which marks the tournament section dirty and
 * then tells the listeners. The automatic deck and BestDeckPower share StrongestDeck, so they rank
 * cards alike.
 */
#include "modes/tournaments/card_deck.h"

#include <algorithm>
#include <numeric>

#include "battle/deck_card_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/game_util.h"
#include "platform/log.h"

namespace {

// A negative upgrade count is treated as 0 here, so a card without a valid count still gets its
// base power.
int PlayerRealPower(const CollectionRules& rules, const CardData& card) {
    return card.GetRealPower(std::max(rules.GetCardUpgradesAmount(&card), 0));
}

/// Strongest first; equal powers keep their order.
std::vector<CardData*> StrongestFirst(const CollectionRules& rules, std::vector<CardData*> cards) {
    // Negated power sorts the strongest first, and the index breaks ties in the original order.
    // Powers 5, 9, 5 give keys (-5,0), (-9,1), (-5,2), which sort to cards 1, 0, 2.
    std::vector<std::pair<int, size_t>> keys;
    for (size_t i = 0; i < cards.size(); ++i) keys.emplace_back(-PlayerRealPower(rules, *cards[i]), i);
    std::ranges::sort(keys);
    std::vector<CardData*> sorted;
    for (const auto& [power, i] : keys) sorted.push_back(cards[i]);
    return sorted;
}

std::vector<CardData*> StrongestDeck(const CollectionRules& rules, int amount) {
    auto cards = StrongestFirst(rules, rules.GetAllCardsForDeckBuilding());
    // A collection smaller than the amount is returned whole; a negative amount gives an empty
    // deck.
    if (static_cast<int>(cards.size()) > amount) cards.resize(static_cast<size_t>(std::max(amount, 0)));
    return cards;
}

}  // namespace

// References that do not resolve are left out, so the result can be shorter than the stored list.
std::vector<TournamentBattle::DeckCardData> CardDeckSave::Cards() const {
    const CollectionRules rules = CollectionRules::Current();
    std::vector<TournamentBattle::DeckCardData> entries;
    for (const auto& reference : cards)
        if (CardData* card = reference.Value()) entries.emplace_back(card, rules.GetCardUpgradesAmount(card), nullptr);
    return entries;
}

bool CardDeckSave::Contains(const CardData& card) const {
    return std::ranges::find(cards, card.GetSave<CardData>()) != cards.end();
}

// Checks neither for a duplicate nor for a full deck; the caller has to do that first.
void CardDeckSave::AddCard(const CardData& card) {
    cards.push_back(card.GetSave<CardData>());
    Changed();
}

void CardDeckSave::RemoveCard(const CardData& card) {
    const auto found = std::ranges::find(cards, card.GetSave<CardData>());
    if (found == cards.end()) return;
    cards.erase(found);
    Changed();
}

// The new card takes the old one's slot, so the deck's order is kept. Both refusals return before
// anything is written, so they raise no change.
void CardDeckSave::ReplaceCard(const CardData& cardToRemove, const CardData& cardToAdd) {
    const auto found = std::ranges::find(cards, cardToRemove.GetSave<CardData>());
    if (found == cards.end()) {
        Log::Error("Deck don't contain {}", cardToRemove.AssetName());
        return;
    }
    if (Contains(cardToAdd)) {
        Log::Error("Deck already contain {}", cardToAdd.AssetName());
        return;
    }
    *found = cardToAdd.GetSave<CardData>();
    Changed();
}

void CardDeckSave::ClearDeck() {
    cards.clear();
    Changed();
}

// Listeners hear two changes: one from ClearDeck with the deck empty, and one with the new cards
// in place.
void CardDeckSave::ChangeDeck(const std::vector<CardData*>& newDeck) {
    ClearDeck();
    for (const CardData* card : newDeck) cards.push_back(card->GetSave<CardData>());
    Changed();
}

void CardDeckSave::PlayerAutoDeck(std::optional<int> cardsAmount) {
    cards.clear();
    ChangeDeck(StrongestDeck(CollectionRules::Current(), cardsAmount.value_or(DeckCards())));
}

// Cards as strong as the new one do not count, and the first of equally weak cards wins. With a
// deck of powers 4, 7, 3, a new card of 5 yields the 3, while a new card of 3 yields null.
CardData* CardDeckSave::GetWorstCardThan(const CardData* newCard) const {
    if (!newCard) return nullptr;
    const CollectionRules rules = CollectionRules::Current();
    const int newPower = PlayerRealPower(rules, *newCard);
    CardData* worst = nullptr;
    for (const auto& reference : cards) {
        CardData* card = reference.Value();
        if (!card || PlayerRealPower(rules, *card) >= newPower) continue;
        if (!worst || PlayerRealPower(rules, *card) < PlayerRealPower(rules, *worst)) worst = card;
    }
    return worst;
}

// Measures what the collection could field, whatever the stored deck holds now.
int CardDeckSave::BestDeckPower() {
    const CollectionRules rules = CollectionRules::Current();
    const auto deck = StrongestDeck(rules, DeckCards());
    return std::accumulate(deck.begin(), deck.end(), 0,
                           [&](int sum, const CardData* card) { return sum + PlayerRealPower(rules, *card); });
}

void CardDeckSave::GiveCardsToFillDeck() {
    const int full = DeckCards();
    if (Count() >= full) return;
    PlayerAutoDeck();
    CollectionRules rules = CollectionRules::Current();
    // The deck is rebuilt from owned cards first; new ones are handed out when the collection
    // itself is too small.
    if (static_cast<int>(rules.GetAllCardsForDeckBuilding().size()) >= full) return;
    std::vector<CardData*> candidates;
    // The pool's list may name a card twice, so repeats are dropped to give each candidate the
    // same chance.
    for (CardData* card : GlobalData::GetSet(0).GetPackPool(0)->GetAllCardsByPoolType(PackPool::CardPoolType::Common))
        if (!rules.HasCard(card) && std::ranges::find(candidates, card) == candidates.end()) candidates.push_back(card);
    for (CardData* card : GameUtil::GetRandomElements(candidates, full - Count())) {
        rules.AddCard(card);
        rules.RemoveNewCard(card);
    }
}

Tournaments::CardDeck& Tournaments::PlayerDeck() { return CollectionRules::CurrentSections().tournaments->playerDeck; }

void CardDeckSave::SetDirty() { CollectionRules::CurrentSections().tournaments->SetDirty(); }

// The section is marked dirty before the event, so listeners run with the change already noted for
// saving.
void CardDeckSave::Changed() {
    SetDirty();
    OnDeckChanged.Raise();
}
