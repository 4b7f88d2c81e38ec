#include "liveops/shop/iap_product.h"

#include <algorithm>
#include <cmath>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"

namespace IAPSystem::Data::Product {

using Purchase::PurchasableResult;
using Purchase::Reason;
using Purchase::Result;

namespace {

PurchasableResult Failure(Reason reason) { return {Result::Failure, reason}; }

bool OwnedOrQueued(const CardData& card) {
    const CollectionRules rules = CollectionRules::Current();
    const auto queued = rules.GetAllSingleCards();
    return rules.HasCard(&card) || std::ranges::find(queued, &card) != queued.end();
}

int PoolPosition(const PackPool& pool) {
    if (!pool.set) return -1;
    const auto& pools = pool.set->packPools;
    const auto found = std::ranges::find(pools, &pool);
    return found == pools.end() ? -1 : static_cast<int>(found - pools.begin());
}

const PackPool::SuperHitCardDiffPair* Entry(const PackPool* pool, int index) {
    if (!pool || index < 0 || index >= static_cast<int>(pool->SuperHitCards().size())) return nullptr;
    return &pool->SuperHitCards()[static_cast<size_t>(index)];
}

PurchasableResult SuperHitRule(const PackPool* pool, int index) {
    const PackPool::SuperHitCardDiffPair* entry = Entry(pool, index);
    if (!entry) return Failure(Reason::RarityNotAvailable);
    if (!entry->card) return Failure(Reason::ProductNotFound);
    if (OwnedOrQueued(*entry->card)) return Failure(Reason::CardAlreadyOwned);
    return PurchasableResult::Success();
}

}  // namespace

void CurrencyProduct::Fields(Archive& archive) {
    IAPProduct::Fields(archive);
    archive("currency", currency);
    archive("amount", amount);
}

int CurrencyIncrementPercentProduct::Handle(int amount) {
    if (!SaveLoadManager::Instance().shopSave.StarterPackBought()) return amount;
    const float increment = std::ceil(static_cast<float>(amount) * static_cast<float>(IncrementPercent) / 100.f);
    return amount + static_cast<int>(increment);
}

void CurrencyIncrementPercentProduct::Fields(Archive& archive) {
    IAPProduct::Fields(archive);
    archive("currency", currency);
}

PurchasableResult NoAdsSingleProduct::Purchasable() const {
    return SaveLoadManager::Instance().playerSave.NoAds() ? Failure(Reason::ProductAlreadyBought)
                                                          : PurchasableResult::Success();
}

PurchasableResult PackProduct::Purchasable() const {
    const PackPool* pool = cardPack ? cardPack->packPool : nullptr;
    if (!pool || !pool->set) return Failure(Reason::RarityNotAvailable);
    const CollectionRules rules = CollectionRules::Current();
    const int setIndex = pool->set->setIndex;
    if (setIndex < rules.CurrentSetIndex()) return PurchasableResult::Success();
    if (setIndex == rules.CurrentSetIndex() && PoolPosition(*pool) < rules.CurrentPackPoolIndex())
        return PurchasableResult::Success();
    return Failure(Reason::RarityNotAvailable);
}

void PackProduct::Fields(Archive& archive) {
    IAPProduct::Fields(archive);
    archive("cardPack", cardPack);
    archive("amount", amount);
}

void SuperPackProductCurrent::Fields(Archive& archive) {
    IAPProduct::Fields(archive);
    archive("previewIcon", previewIcon);
    archive("amount", amount);
}

std::string SingleCardProduct::Description() const { return cardData ? cardData->cardName : std::string(); }

PurchasableResult SingleCardProduct::Purchasable() const {
    if (!cardData) return Failure(Reason::ProductNotFound);
    const int setIndex = cardData->set ? cardData->set->setIndex : 0;
    if (CollectionRules::Current().CurrentSetIndex() < setIndex) return Failure(Reason::SetNotUnlocked);
    if (OwnedOrQueued(*cardData)) return Failure(Reason::CardAlreadyOwned);
    return PurchasableResult::Success();
}

void SingleCardProduct::Fields(Archive& archive) {
    IAPProduct::Fields(archive);
    archive("cardData", cardData);
}

std::string SuperHitProductByPool::Description() const {
    const auto* entry = Entry(packPool, index);
    return entry && entry->card ? entry->card->cardName : std::string();
}

PurchasableResult SuperHitProductByPool::Purchasable() const { return SuperHitRule(packPool, index); }

void SuperHitProductByPool::Fields(Archive& archive) {
    IAPProduct::Fields(archive);
    archive("packPool", packPool);
    archive("index", index);
}

std::string SuperHitProductCurrent::Description() const {
    const auto* entry = Entry(CollectionRules::Current().CurrentPackPool(), index);
    return entry && entry->card ? "+" + std::to_string(entry->powerDifference) + "<sprite=0>" : std::string();
}

PurchasableResult SuperHitProductCurrent::Purchasable() const {
    return SuperHitRule(CollectionRules::Current().CurrentPackPool(), index);
}

int SuperHitProductCurrent::GetPriceIndex() const {
    const PackPool* pool = CollectionRules::Current().CurrentPackPool();
    return pool ? PoolPosition(*pool) : 0;
}

}  // namespace IAPSystem::Data::Product
