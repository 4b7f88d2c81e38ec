/*
 * Keeps the saved queues of packs, single cards and promo boxes waiting to be opened, and starts
 * the opening of cards and boxes. Queues hold saved references, which are resolved back to objects
 * when read. Starting an opening records what is being opened and then switches the game loop
 * phase; it neither takes the item off its queue nor adds anything to the collection.
 */
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "platform/log.h"

namespace {

template <class T>
void Enqueue(CollectionSave& save, std::vector<SaveScriptable<T>>& queue, T* object) {
    // Null is ignored and leaves the save unmarked, so callers may pass an optional object
    // directly.
    if (!object) return;
    queue.push_back(object->template GetSave<T>());
    save.SetDirty();
}

template <class T>
void Dequeue(CollectionSave& save, std::vector<SaveScriptable<T>>& queue, const T* object, std::string_view error) {
    // An object that is not queued is logged as an error and the save is not marked dirty.
    if (!RemoveFirst(queue, object)) {
        Log::Error("{}", error);
        return;
    }
    save.SetDirty();
}

}  // namespace

void CollectionRules::AddPack(CardPackData* pack) { Enqueue(*_save, _save->packsQueue, pack); }

void CollectionRules::AddPacks(const std::vector<CardPackData*>& packs) {
    for (const CardPackData* pack : packs)
        if (pack) _save->packsQueue.push_back(pack->GetSave<CardPackData>());
    // One mark covers the whole batch, and it is set even when the list was empty or held only
    // nulls.
    _save->SetDirty();
}

void CollectionRules::RemovePack(const CardPackData* pack) {
    Dequeue(*_save, _save->packsQueue, pack, "Trying to remove a pack that wasn't in the queue!");
}

std::vector<CardPackData*> CollectionRules::GetAllPacks() const { return Resolved(_save->packsQueue); }

void CollectionRules::AddSingleCard(CardData* card) { Enqueue(*_save, _save->singleCardsQueue, card); }

void CollectionRules::RemoveSingleCard(const CardData* card) {
    Dequeue(*_save, _save->singleCardsQueue, card, "Trying to remove a singleCard that wasn't in the queue!");
}

std::vector<CardData*> CollectionRules::GetAllSingleCards() const { return Resolved(_save->singleCardsQueue); }

void CollectionRules::AddPromoBox(PromoBoxData* box) { Enqueue(*_save, _save->promoBoxesQueue, box); }

void CollectionRules::RemovePromoBox(const PromoBoxData* box) {
    Dequeue(*_save, _save->promoBoxesQueue, box, "Trying to remove a promoBox that wasn't in the queue!");
}

std::vector<PromoBoxData*> CollectionRules::GetAllPromoBoxes() const { return Resolved(_save->promoBoxesQueue); }

void CollectionRules::Unpack(CardData* card) {
    if (!card) return;
    _save->currentSingleCard = card->GetSave<CardData>();
    _save->SetDirty();
    // The phase changes last, so whatever reacts to it can already read the card through
    // `GetCurrentSingleCard`.
    _player->SetGameLoopPhase(GameLoopPhase::SingleCardUnpack);
}

CardData* CollectionRules::GetCurrentSingleCard() const {
    // An empty reference means no single card is recorded, and it is answered without a lookup.
    return _save->currentSingleCard.g.empty() ? nullptr : _save->currentSingleCard.Value();
}

void CollectionRules::Unpack(PromoBoxData* box) {
    if (!box) return;
    PromoBoxSaveData& progress = _save->promoBoxSave;
    progress.currentPromoBox = box->GetSave<PromoBoxData>();
    // The box is stored both as the current one and in the history of opened boxes, which
    // `PromoboxUpdate` falls back on.
    progress.unpackedBoxes.push_back(box->GetSave<PromoBoxData>());
    // Contents are appended to the pending lists, skipping nulls, so anything still pending from
    // an earlier box stays.
    for (const CardPackData* pack : box->CardPacks())
        if (pack) progress.packs.push_back(pack->GetSave<CardPackData>());
    for (const CardData* card : box->SingleCards())
        if (card) progress.singleCards.push_back(card->GetSave<CardData>());
    if (box->Gadget()) progress.gadgets.push_back(box->Gadget()->GetSave<GadgetData>());
    _save->SetDirty();
    _player->SetGameLoopPhase(GameLoopPhase::PromoBox);
}

void CollectionRules::AddStarterPack(int index) {
    // Each index is stored at most once, so a repeated call changes nothing.
    if (HasBoughtStarterPack(index)) return;
    _save->starterPacksBought.push_back(index);
    _save->SetDirty();
}

bool CollectionRules::HasBoughtStarterPack(int index) const {
    return std::ranges::find(_save->starterPacksBought, index) != _save->starterPacksBought.end();
}
