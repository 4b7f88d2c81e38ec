/*
 * Rewrites older collection saves into the current set, pool and hit-timeline layout. One step
 * flattens per-set lists into a single collection, the next wipes that collection and earns it
 * again by simulating openings, and a later one derives the pool and timeline position from the
 * old pack count. The steps change the save in place through the same adding and unpacking rules
 * as normal play, so the per-set indexes are rebuilt along the way.
 */
#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "platform/log.h"

// Old saves are brought forward one layout at a time; the store runs these in order before `Start`.

void CollectionRules::ToRandomizedProgression() {
    _save->_cardsBySet.clear();
    _save->_gadgetsBySet.clear();
    // The last listed set becomes the current one: three entries give index 2, and an empty list
    // gives 0 rather than -1.
    _save->currentSetIndex = std::max(static_cast<int>(_save->setDataList.size()) - 1, 0);
    for (const CollectionSave::SetData& set : _save->setDataList) {
        // Cards enter through the global collection alone, so they are not marked as new, and a
        // card found in both lists gets a single entry without an upgrade.
        for (const auto* list : {&set.collection, &set.promoCards})
            for (const SaveScriptable<CardData>& reference : *list)
                if (CardData* card = reference.Value()) AddCardToGlobalCollection(card);
        for (const SaveScriptable<GadgetData>& reference : set.gadgets)
            if (GadgetData* gadget = reference.Value()) AddGadget(gadget);
    }
    _save->setDataList.clear();
}

namespace {

constexpr int PacksOfAnEarlierSet = 81;
constexpr int PacksPerLegacyPool = 20;

}  // namespace

void CollectionRules::ToPackPoolsProgression() {
    _player->SetGameLoopPhase(GameLoopPhase::Home);
    _player->SetDirty();
    if (_save->currentSetIndex >= 2) _save->currentSetIndex = 1;

    // Progress is emptied before the replay so that nothing is counted twice. `packIndex` is kept,
    // because the number of rounds for the current set comes from it.
    _save->hitTimelineCounter = 0;
    _save->cards.Clear();
    _save->gadgets.clear();
    _save->currentPack = {};
    _save->currentPackCards.clear();
    _save->packsQueue.clear();
    _save->newCards.clear();
    _save->singleCardsQueue.clear();
    _save->promoBoxSave = {};
    _save->_cardsBySet.clear();
    _save->_gadgetsBySet.clear();

    for (int s = 0; s <= _save->currentSetIndex && s < GlobalData::NumberOfSets(); ++s) {
        const CardSet& set = GlobalData::GetSet(s);
        if (set.packPools.empty()) continue;
        // With current set 1 and `packIndex` 30, set 0 gets 81 rounds and set 1 gets 30.
        const int replays = s < _save->currentSetIndex ? PacksOfAnEarlierSet : _save->packIndex;
        for (int i = 0; i < replays; ++i) {
            // Rounds 0 to 19 use pool 0 and 20 to 39 use pool 1; the last pool takes the rest.
            // With three pools, round 80 computes 4 and is held to 2.
            PackPool* pool =
                set.packPools[std::min(i / PacksPerLegacyPool, static_cast<int>(set.packPools.size()) - 1)];
            if (!pool) continue;
            if (replays >= PacksOfAnEarlierSet) SimulateUnpack(pool->progressionPack);

            PromoBoxData* box = nullptr;
            std::vector<PromoBoxData*> unpacked;
            // Rebuilt every round, so the hook also sees the boxes opened by earlier rounds.
            for (const auto& reference : _save->promoBoxSave.unpackedBoxes)
                if (PromoBoxData* opened = reference.Value()) unpacked.push_back(opened);
            if (CollectionHooks::unlocksPromoBox && CollectionHooks::unlocksPromoBox(unpacked, box) && box) {
                Log::Info("Simulate open promoBox {}", box->AssetName());
                _save->promoBoxSave.unpackedBoxes.push_back(box->GetSave<PromoBoxData>());
                for (CardPackData* pack : box->CardPacks()) SimulateUnpack(pack);
                for (CardData* card : box->SingleCards()) {
                    if (!card) continue;
                    if (card->rarity == GlobalData::PromoCardRarity())
                        AddPromoCard(card);
                    else
                        AddCard(card);
                }
                AddGadget(box->Gadget());
                // The contents went straight into the collection, so nothing stays pending.
                // `unpackedBoxes` is kept for the next round's check.
                _save->promoBoxSave.packs.clear();
                _save->promoBoxSave.singleCards.clear();
                _save->promoBoxSave.gadgets.clear();
            }

            // Sleeve every new card as the album would; a completed page pays its super pack, whose cards are
            // sleeved in turn.
            for (std::vector<CardData*> newCards = GetNewCards(); !newCards.empty(); newCards = GetNewCards()) {
                for (CardData* card : newCards) {
                    // The card must leave the new list first, since a page with a card still
                    // waiting does not count as completed.
                    RemoveNewCard(card);
                    const int page = (card->cardIndex - 1) / CardSet::CardsPerPage;
                    if (IsPageCompleted(s, page)) {
                        Log::Info("Simulate binderPageCompleted {}", page);
                        SimulateUnpack(pool->superPack);
                        // The super pack may have added new cards, so this list is stale; the
                        // outer loop fetches a fresh one.
                        break;
                    }
                }
            }
        }
    }
    _save->SetDirty();
}

void CollectionRules::ToNewHitDistribution() {
    const CardSet& set = GlobalData::GetSet(_save->currentSetIndex);
    const int pools = static_cast<int>(set.packPools.size());
    // A `packIndex` of 45 gives pool 2, or pool 1 if the set has only two. A set without pools
    // gives 0.
    _save->currentPackPoolIndex = std::clamp(_save->packIndex / PacksPerLegacyPool, 0, std::max(pools - 1, 0));
    PackPool* pool = set.GetPackPool(_save->currentPackPoolIndex);

    std::vector<CardData*> hits;
    if (const auto* hitPools = pool->CardPoolsByType().TryGet(PackPool::CardPoolType::Hit))
        for (const CardPool* cardPool : *hitPools)
            if (cardPool)
                for (CardData* card : cardPool->cards)
                    if (card && std::ranges::find(hits, card) == hits.end()) hits.push_back(card);

    _save->hitPacks = pool->CalculateHitPacks();
    const int ownedHits = static_cast<int>(std::ranges::count_if(hits, [&](CardData* c) { return HasCard(c); }));
    // At most the schedule's last entry; a pool without hits has no schedule, and the counter stays as it was.
    const int b = std::min(ownedHits, static_cast<int>(_save->hitPacks.size()) - 1);
    // Places the counter just past the last hit already owned. With hit packs 2, 5, 9 and two
    // owned hits, `b` is 2 and the counter becomes 5 + 1 = 6. With no owned hits it is left alone.
    if (b > 0) _save->hitTimelineCounter = _save->hitPacks[b - 1] + 1;

    // From a set's last pool the next pool is the next set's first: leave that move to the shop, which gives the
    // promo box and opens the set, rather than dropping the player to this set's first pool.
    const bool lastPoolOfSet = _save->currentPackPoolIndex == pools - 1;
    PackPool* unlocked = nullptr;
    // Runs after the counter is set, because unlocking a pool moves the pool index and resets that
    // counter to zero.
    if (!lastPoolOfSet) CheckForUnlockedPackPools(unlocked);
    _save->SetDirty();
}

void CollectionRules::PromoboxUpdate() {
    PromoBoxSaveData& progress = _save->promoBoxSave;
    // Fills only an empty current box, from the box opened last, so a box already recorded is
    // never replaced.
    if (!progress.currentPromoBox.g.empty() || progress.unpackedBoxes.empty()) return;
    progress.currentPromoBox = progress.unpackedBoxes.back();
    _save->SetDirty();
}
