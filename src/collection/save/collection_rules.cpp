/*
 * Applies the rules of the card collection to the saved sections: owning and upgrading cards,
 * opening packs, sleeving new cards and unlocking pools and sets. Opening has two halves: `Unpack`
 * draws and saves the contents, and `RemovePackCards` later adds them to the collection, so an
 * opened pack stays in the save in between. The save's card dictionary is the record of ownership,
 * while the per-set maps are indexes of pointers that must be updated with it. A first copy also
 * waits in the new-card list until it is sleeved, and only then can it complete a page.
 */
#include "collection/save/collection_rules.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/packs/hit_timeline.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
#include "platform/log.h"

namespace {

/// The object, or null; an empty reference is not looked up (and not warned about).
template <class T>
T* Find(const SaveScriptable<T>& reference) {
    return reference.g.empty() ? nullptr : reference.Value();
}

/// A stable sort by key; the lists are short (the new cards), and insertion keeps equal keys in their order.
template <class T, class Key>
void StableSortBy(std::vector<T>& list, Key key) {
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && key(list[j]) < key(list[j - 1]); --j) std::swap(list[j], list[j - 1]);
}

// Cards without a set share the key -1, which is below any real set index, so they do not trigger
// the locked-set errors.
int SetIndexOf(const CardData* card) { return card->set ? card->set->setIndex : -1; }

// The null check keeps a card without a rarity from matching if the promo rarity itself is null.
bool IsPromo(const CardData* card) { return card->rarity && card->rarity == GlobalData::PromoCardRarity(); }

}  // namespace

CollectionRules::CollectionRules(CollectionSections sections)
    : _save(sections.collection), _player(sections.player), _tournaments(sections.tournaments) {}

CollectionSections CollectionRules::CurrentSections() {
    // An override replaces all three sections together. It holds plain pointers, so the sections
    // must outlive it, and passing an empty optional to `Use` returns to the store.
    if (_override) return *_override;
    SaveLoadManager& store = SaveLoadManager::Instance();
    return {&store.collectionSave, &store.playerSave, &store.tournamentsSave};
}

CollectionRules CollectionRules::Current() { return CollectionRules(CurrentSections()); }

void CollectionRules::Use(std::optional<CollectionSections> sections) { _override = sections; }

CardPackData* CollectionRules::CurrentPack() const { return Find(_save->currentPack); }

PackPool* CollectionRules::CurrentPackPool() const {
    // Both saved indices are checked before use, so one that no longer fits the catalogue gives
    // null instead of reading out of range.
    if (_save->currentSetIndex < 0 || _save->currentSetIndex >= GlobalData::NumberOfSets()) return nullptr;
    const CardSet& set = GlobalData::GetSet(_save->currentSetIndex);
    if (_save->currentPackPoolIndex < 0 || _save->currentPackPoolIndex >= static_cast<int>(set.packPools.size()))
        return nullptr;
    return set.packPools[_save->currentPackPoolIndex];
}

bool CollectionRules::HasCard(const CardData* card) const {
    return card && _save->cards.Contains(card->GetSave<CardData>());
}

int CollectionRules::GetCardUpgradesAmount(const CardData* card) const {
    if (!card) return -1;
    const CollectionSave::CardSaveData* entry = _save->cards.TryGet(card->GetSave<CardData>());
    // -1 means the card is not owned, which keeps it distinct from an owned card that has no
    // upgrades.
    return entry ? entry->upgradesAmount : -1;
}

// The first copy creates the entry and queues the card as new; each further copy adds one upgrade.
// Returns true only for a first copy, even if a duplicate brought in a new evolution.
bool CollectionRules::AddCard(CardData* card) {
    if (!card) return false;
    // This only logs: the card is still added.
    if (SetIndexOf(card) > _save->currentSetIndex) Log::Error("Trying to add a card of an unlocked set!");
    bool isNew = false;
    if (CollectionSave::CardSaveData* entry = _save->cards.TryGet(card->GetSave<CardData>())) {
        const int upgrades = entry->upgradesAmount;
        // The tier is looked up with the count before this copy. At 2 upgrades, `upgradeTiers[2]`
        // decides the evolution, and the count then becomes 3.
        CardData* evolution = card->EvolveAtUpgrade(upgrades) ? card->upgradeTiers[upgrades].evolutionCard : nullptr;
        // An evolution already owned is not granted again, so the nested call always takes the
        // first-copy path and marks the evolution as new.
        if (evolution && !HasCard(evolution)) {
            AddCard(evolution);
            ReplaceInDeck(card, evolution);
        }
        // The evolution's own entry may have moved the dictionary's storage: look the card up again.
        _save->cards.At(card->GetSave<CardData>()).upgradesAmount = upgrades + 1;
    } else {
        AddNewCard(card->guid);
        AddCardToGlobalCollection(card);
        isNew = true;
    }
    _save->SetDirty();
    return isNew;
}

void CollectionRules::ReplaceInDeck(const CardData* card, const CardData* evolution) {
    if (!_tournaments) return;
    auto& deck = _tournaments->playerDeck.cards;
    const auto found = std::ranges::find(deck, card->GetSave<CardData>());
    // A card outside the deck changes nothing. Otherwise the evolution takes over the same slot,
    // so deck size and order stay as they were.
    if (found == deck.end()) return;
    *found = evolution->GetSave<CardData>();
    _tournaments->SetDirty();
    if (CollectionHooks::deckChanged) CollectionHooks::deckChanged();
}

void CollectionRules::AddPromoCard(CardData* card) {
    if (!card) return;
    if (SetIndexOf(card) > _save->currentSetIndex) Log::Error("Trying to add a promoCard of an unlocked set!");
    // Unlike `AddCard`, a promo card never enters the new-card list and its upgrades do not
    // trigger evolutions.
    if (CollectionSave::CardSaveData* entry = _save->cards.TryGet(card->GetSave<CardData>()))
        ++entry->upgradesAmount;
    else
        AddCardToGlobalCollection(card);
    _save->SetDirty();
}

void CollectionRules::AddGadget(GadgetData* gadget) {
    if (!gadget) return;
    if (gadget->set && gadget->set->setIndex > _save->currentSetIndex)
        Log::Error("Trying to add a gadget of an unlocked set!");
    if (!OwnGadget(gadget)) {
        Log::Error("Trying to add a gadget already collected!");
        return;
    }
    _save->SetDirty();
}

bool CollectionRules::OwnGadget(GadgetData* gadget) {
    // Gadgets have no upgrade count, so a second copy is refused, and the false result tells the
    // caller that nothing changed.
    if (std::ranges::find(_save->gadgets, gadget->GetSave<GadgetData>()) != _save->gadgets.end()) return false;
    _save->gadgets.push_back(gadget->GetSave<GadgetData>());
    IndexGadget(gadget);
    return true;
}

void CollectionRules::AddCardToGlobalCollection(CardData* card) {
    if (!_save->cards.Contains(card->GetSave<CardData>())) _save->cards.Add(card->GetSave<CardData>(), {});
    // Indexing runs even when the entry already exists, so the per-set map can be refilled from
    // cards that are already owned; `IndexCard` skips duplicates.
    IndexCard(card);
}

void CollectionRules::IndexCard(CardData* card) {
    std::vector<CardData*>& cards = _save->_cardsBySet[SetIndexOf(card)];
    if (std::ranges::find(cards, card) == cards.end()) cards.push_back(card);
}

void CollectionRules::IndexGadget(GadgetData* gadget) {
    std::vector<GadgetData*>& gadgets = _save->_gadgetsBySet[gadget->set ? gadget->set->setIndex : -1];
    if (std::ranges::find(gadgets, gadget) == gadgets.end()) gadgets.push_back(gadget);
}

void CollectionRules::AddNewCard(const std::string& guid) {
    _save->newCards.push_back(SaveScriptable<CardData>(guid));
    // Kept in card index order. A reference that no longer resolves sorts first with -1.
    StableSortBy(_save->newCards, [](const SaveScriptable<CardData>& reference) {
        const CardData* card = reference.Value();
        return card ? card->cardIndex : -1;
    });
}

std::vector<CardData*> CollectionRules::GetNewCards() const {
    std::vector<CardData*> cards = Resolved(_save->newCards);
    // The saved list is ordered by card index, and the stable sort by set keeps that order within
    // each set. Card 3 of set 1 with cards 2 and 7 of set 0 comes out as 2, 7, then 3.
    StableSortBy(cards, SetIndexOf);
    return cards;
}

void CollectionRules::RemoveNewCard(const CardData* card) {
    if (!RemoveFirst(_save->newCards, card)) {
        Log::Error("New cards doesn't contains {}", card ? card->cardName : "null");
        return;
    }
    _save->SetDirty();
}

CollectionRules::Collection CollectionRules::GetAllCollection() const {
    Collection owned;
    for (const auto& [reference, entry] : _save->cards)
        if (const CardData* card = reference.Value()) owned.insert(card);
    return owned;
}

std::vector<CardData*> CollectionRules::GetCollection(int setIndex) const {
    std::vector<CardData*> cards;
    // Looks up with `find`, so asking about a set without cards returns an empty list and adds no
    // entry to the map.
    if (const auto found = _save->_cardsBySet.find(setIndex); found != _save->_cardsBySet.end())
        std::ranges::copy_if(found->second, std::back_inserter(cards), [](const CardData* c) { return !IsPromo(c); });
    return cards;
}

std::vector<CardData*> CollectionRules::GetPromoCardsBySetIndex(int setIndex) const {
    std::vector<CardData*> cards;
    if (const auto found = _save->_cardsBySet.find(setIndex); found != _save->_cardsBySet.end())
        std::ranges::copy_if(found->second, std::back_inserter(cards), IsPromo);
    return cards;
}

std::vector<GadgetData*> CollectionRules::GetGadgetsBySetIndex(int setIndex) const {
    const auto found = _save->_gadgetsBySet.find(setIndex);
    return found == _save->_gadgetsBySet.end() ? std::vector<GadgetData*>{} : found->second;
}

std::vector<CardData*> CollectionRules::GetAllCardsExcluding(const std::vector<const CardRarityData*>& rarities) const {
    std::vector<CardData*> cards;
    for (const auto& [reference, entry] : _save->cards)
        if (CardData* card = reference.Value(); card && std::ranges::find(rarities, card->rarity) == rarities.end())
            cards.push_back(card);
    return cards;
}

std::vector<CardData*> CollectionRules::GetAllCardsForDeckBuilding() const {
    std::vector<CardData*> cards = GetAllCardsExcluding({GlobalData::PromoCardRarity()});
    // The copy is needed because `erase_if` shifts elements of `cards` while the predicate is
    // still searching.
    const std::vector<CardData*> owned = cards;
    // Drops a card when its evolution is owned too. With A evolving to B and B to C, and all three
    // owned, only C remains.
    std::erase_if(cards, [&](const CardData* card) {
        return std::ranges::any_of(owned, [&](const CardData* other) { return other->previousEvolutionCard == card; });
    });
    return cards;
}

std::map<ColorCategory, std::vector<CardData*>> CollectionRules::CardsByColorCategory() const {
    std::map<ColorCategory, std::vector<CardData*>> byColour;
    for (CardData* card : GetCurrentCollection()) byColour[card->GetColorCategory()].push_back(card);
    return byColour;
}

std::map<const BattleGame::BattleTypeData*, std::vector<CardData*>> CollectionRules::CardsByBattleType() const {
    std::map<const BattleGame::BattleTypeData*, std::vector<CardData*>> byType;
    for (CardData* card : GetCurrentCollection())
        if (card->battleType) byType[card->battleType].push_back(card);
    return byType;
}

bool CollectionRules::IsPageCompleted(int setIndex, int pageIndex) const {
    const std::vector<CardData*> collection = GetCollection(setIndex);
    const std::vector<CardData*> newCards = Resolved(_save->newCards);
    // Each card of the page must be owned and already sleeved, so callers remove a card from the
    // new list before asking. A page without cards counts as completed.
    for (const CardData* card : GlobalData::GetSet(setIndex).GetCardsInPage(pageIndex))
        if (std::ranges::find(collection, card) == collection.end() ||
            std::ranges::find(newCards, card) != newCards.end())
            return false;
    return true;
}

int CollectionRules::NumberOfCompletedPages(int setIndex) const {
    int completed = 0;
    for (int page = 0; page < GlobalData::GetSet(setIndex).NumberOfPages(); ++page)
        if (IsPageCompleted(setIndex, page)) ++completed;
    return completed;
}

bool CollectionRules::IsSetCompleted(int setIndex) const {
    for (int page = 0; page < GlobalData::GetSet(setIndex).NumberOfPages(); ++page) {
        const bool completed = IsPageCompleted(setIndex, page);
        Log::Info("Is page completed {} {}", page, completed);
        // Stops at the first incomplete page, so later pages are neither checked nor logged.
        if (!completed) return false;
    }
    return true;
}

bool CollectionRules::HasCompletedSet(const CardSet& set) const {
    // Compares the number of non-promo cards with the set's size, so cards still waiting to be
    // sleeved count here, unlike in `IsSetCompleted`.
    return static_cast<int>(GetCollection(set.setIndex).size()) >= set.CardsAmount();
}

bool CollectionRules::HasUnlockedSet(const CardSet& set) const { return set.setIndex <= _save->currentSetIndex; }

std::vector<CardData*> CollectionRules::GetOwnedHitCardsFromPool(const PackPool& pool) const {
    std::vector<CardData*> owned;
    for (CardData* card : pool.GetAllCardsByPoolType(PackPool::CardPoolType::Hit))
        if (HasCard(card)) owned.push_back(card);
    // Excluded hits are appended whether or not the player has them. Two owned hits and one
    // excluded hit make `CalculateHitsAmount` return 3.
    owned.insert(owned.end(), pool.excludedHitCards.begin(), pool.excludedHitCards.end());
    return owned;
}

int CollectionRules::CalculateHitsAmount(const PackPool& pool) const {
    return static_cast<int>(GetOwnedHitCardsFromPool(pool).size());
}

bool CollectionRules::CheckIfIsHitPack(const CardPackData& pack) {
    return HitTimeline::IsHitPack(pack, _save->hitPacks, _save->hitTimelineCounter, CurrentPackPool());
}

void CollectionRules::Unpack(CardPackData* pack) {
    if (!pack) return;
    _save->currentPack = pack->GetSave<CardPackData>();
    // At the start of a timeline the hit schedule is computed afresh, before the contents are
    // drawn. At later counts the saved schedule stays in force.
    if (_save->hitTimelineCounter == 0 && pack->packPool) _save->hitPacks = pack->packPool->CalculateHitPacks();
    const CardPackData::UnpackResult contents = pack->Unpack();
    _save->currentPackCards.clear();
    // The cards are only recorded as pending here; they join the collection in `RemovePackCards`.
    for (const CardData* card : contents.Cards) _save->currentPackCards.push_back(card->GetSave<CardData>());
    _save->currentPackExtraCards.clear();
    for (const auto* card : contents.ExtraCards)
        _save->currentPackExtraCards.push_back(card->GetSave<ExtraCards::Data::ExtraCardData>());
    _save->SetDirty();
    _player->SetGameLoopPhase(GameLoopPhase::Unpack);
}

CardPackData* CollectionRules::GetCurrentPack(std::vector<CardData*>& cards,
                                              std::vector<ExtraCards::Data::ExtraCardData*>& extraCards) const {
    cards.clear();
    extraCards.clear();
    // An empty card list is the sign that no pack is open. `currentPack` cannot serve for that, as
    // it stays set after the cards are committed.
    if (_save->currentPackCards.empty()) return nullptr;
    cards = Resolved(_save->currentPackCards);
    extraCards = Resolved(_save->currentPackExtraCards);
    return Find(_save->currentPack);
}

void CollectionRules::RemovePackCards() {
    for (CardData* card : Resolved(_save->currentPackCards)) AddCard(card);
    _save->currentPackCards.clear();
    _save->currentPackExtraCards.clear();
    _save->SetDirty();
    // Raised last, so listeners see the cards in the collection and the pending lists empty.
    if (CardPackData* pack = Find(_save->currentPack)) OnPackCommitted.Raise(*pack);
}

void CollectionRules::RemovePackExtraCards() {
    if (_save->currentPackExtraCards.empty()) return;
    _save->currentPackExtraCards.clear();
    _save->SetDirty();
}

void CollectionRules::SimulateUnpack(CardPackData* pack) {
    if (!pack) return;
    Log::Info("Simulate unpack {}", pack->AssetName());
    // Runs both halves of an opening back to back, so duplicates, evolutions and `OnPackCommitted`
    // behave as in a real one.
    Unpack(pack);
    RemovePackCards();
}

void CollectionRules::SleeveAllNewCards() {
    for (std::vector<CardData*> waiting = GetNewCards(); !waiting.empty();) {
        CardData* card = waiting.front();
        waiting.erase(waiting.begin());
        RemoveNewCard(card);
        const int page = (card->cardIndex - 1) / CardSet::CardsPerPage;
        // A page passes only once its last waiting card is removed. With cards 2 and 5 of a page
        // waiting, removing 2 fails because 5 still waits, and removing 5 pays the super pack.
        if (!card->set || !IsPageCompleted(card->set->setIndex, page)) continue;
        Log::Info("Simulate binderPageCompleted {}", page);
        if (PackPool* pool = CurrentPackPool(); pool && pool->superPack) SimulateUnpack(pool->superPack);
        // The super pack's cards may be new as well, so the list is read again and they are
        // sleeved in turn.
        waiting = GetNewCards();
    }
}

bool CollectionRules::CheckForUnlockedPackPools(PackPool*& pool) {
    // Cleared first, so the caller gets null when no hook is set.
    pool = nullptr;
    if (!CollectionHooks::canUnlockPackPool || !CollectionHooks::canUnlockPackPool(pool) || !pool) return false;
    const auto& pools = pool->set ? pool->set->packPools : std::vector<PackPool*>{};
    const auto found = std::ranges::find(pools, pool);
    // A pool that is not listed in its own set, or that has no set, falls back to index 0.
    _save->currentPackPoolIndex = found == pools.end() ? 0 : static_cast<int>(found - pools.begin());
    // Zero also makes the next `Unpack` of a pack with a pool compute a new hit schedule.
    _save->hitTimelineCounter = 0;
    _save->SetDirty();
    return true;
}

void CollectionRules::AddNewSet() {
    ++_save->currentSetIndex;
    _save->currentPackPoolIndex = 0;
    // Called after the increment, so the hook receives the index of the newly opened set.
    if (CollectionHooks::binderUnlocked) CollectionHooks::binderUnlocked(_save->currentSetIndex);
    _save->SetDirty();
    CollectionSave::OnSetUnlocked.Raise();
}
