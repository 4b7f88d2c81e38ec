/*
 * Gives each kind of shop product its three behaviours: whether it may be bought, what it grants
 * and which picture it shows. Grants end in the saves, the collection rules or the currency
 * manager; packs and cards are queued first and then shown in the reward popup. The kinds that
 * follow the current pool look it up on every call, so their contents change as the player
 * advances. Shared helpers check indices and missing data, so an incomplete product refuses
 * purchase or grants nothing rather than reading past a list.
 */
#include "liveops/shop/iap_product.h"

#include <algorithm>
#include <cmath>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/save/collection_rules.h"
#include "collection/views/card_preview_ui.h"
#include "core/saves/save_load_manager.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "ui/popup/popup_requests_helper.h"

namespace IAPSystem::Data::Product {

using Purchase::PurchasableResult;
using Purchase::Reason;
using Purchase::Result;

namespace {

PurchasableResult Failure(Reason reason) { return {Result::Failure, reason}; }

// A card still waiting in the queue counts as owned; otherwise it could be bought a second time
// before the player opens it.
bool OwnedOrQueued(const CardData& card) {
    const CollectionRules rules = CollectionRules::Current();
    const auto queued = rules.GetAllSingleCards();
    return rules.HasCard(&card) || std::ranges::find(queued, &card) != queued.end();
}

// The pool's place in its set's list, or -1 when it has no set or the set does not list it.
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

// The order decides the reason shown: no pool or an index out of range is a rarity not available,
// an entry without a card is a product not found, and ownership is asked last, once there is a
// card to ask about.
PurchasableResult SuperHitRule(const PackPool* pool, int index) {
    const PackPool::SuperHitCardDiffPair* entry = Entry(pool, index);
    if (!entry) return Failure(Reason::RarityNotAvailable);
    if (!entry->card) return Failure(Reason::ProductNotFound);
    if (OwnedOrQueued(*entry->card)) return Failure(Reason::CardAlreadyOwned);
    return PurchasableResult::Success();
}

void Show(Image& image, const AssetReference& picture) {
    image.sprite = picture.IsSet() ? Sprite::Load(picture.path) : nullptr;
}

PackPool* CurrentPool() { return CollectionRules::Current().CurrentPackPool(); }

/// Queues the packs and shows them in the reward popup, whose OK opens them.
void GrantPacks(CardPackData* pack, int amount) {
    // The amount must be positive before the cast below: a negative one would turn into a huge
    // vector size.
    if (!pack || amount <= 0) return;
    // The queue takes one entry per copy, so an amount of 3 adds the same pack three times, while
    // the popup gets one reward carrying the amount.
    CollectionRules::Current().AddPacks(std::vector<CardPackData*>(static_cast<size_t>(amount), pack));
    UI::Popup::PopupRequestsHelper::Reward(std::make_shared<PackReward>(pack, amount));
}

void GrantCard(CardData* card) {
    if (!card) return;
    CollectionRules::Current().AddSingleCard(card);
    UI::Popup::PopupRequestsHelper::Reward(std::make_shared<SingleCardReward>(card));
}

/// A super-hit card shows in a card view under the image when there is one, else as its art on the image.
void ShowSuperHit(Image& image, const PackPool::SuperHitCardDiffPair* entry, bool includeInactive) {
    // Without a card the image keeps whatever it showed before.
    if (!entry || !entry->card) return;
    if (CardPreviewUI* preview = image.GetObject().GetInChildren<CardPreviewUI>(includeInactive)) {
        // Only the image is switched off, not its object, since the card view is found through
        // that object and has to stay visible.
        image.SetEnabled(false);
        preview->SetData(entry->card, 0);
        return;
    }
    // An earlier call may have switched the image off in favour of a card view.
    image.SetEnabled(true);
    SpriteLoader::AssignPreloadedSprite(&image, entry->card->cardSpriteReference);
}

}  // namespace

// The override is tested here, so a product kind only has to supply its own picture in
// `SetIconToImageInternal`.
void IAPProduct::SetIconToImage(Image& image) const {
    if (iconOverride.IsSet())
        Show(image, iconOverride);
    else
        SetIconToImageInternal(image);
}

// For kinds without a picture of their own. Reached from `SetIconToImage` only when the override
// is unset, so there it clears the sprite.
void IAPProduct::SetIconToImageInternal(Image& image) const { Show(image, iconOverride); }

void CurrencyProduct::ApplyProduct() {
    if (!currency) return;
    CurrencyManager::ModifyCurrency(*currency, amount, true);
    CurrencyManager::ModifyCurrencyParticles(*currency, amount, 1, std::nullopt, 0.1f);
}

void CurrencyProduct::SetIconToImageInternal(Image& image) const {
    if (currency) Show(image, currency->MultipleIcon);
}

void CurrencyIncrementPercentProduct::ApplyProduct() {
    // The grant is just a saved flag, which `Handle` reads on later payouts; the product's
    // `currency` serves only for its picture.
    SaveLoadManager::Instance().shopSave.SetStarterPackBought(true);
}

void CurrencyIncrementPercentProduct::SetIconToImageInternal(Image& image) const {
    if (currency) Show(image, currency->MultipleIcon);
}

std::string NoAdsText() { return Localisation::TextOr("Shop", "noAds", "NO ADS"); }

// This kind keeps the base `Purchasable`, so it never blocks its bundle even when ads are already
// off; setting the flag again changes nothing. `NoAdsSingleProduct` has the same grant but
// refuses.
void NoAdsProduct::ApplyProduct() { SaveLoadManager::Instance().playerSave.SetNoAds(true); }

void NoAdsSingleProduct::ApplyProduct() { SaveLoadManager::Instance().playerSave.SetNoAds(true); }

void PackProduct::ApplyProduct() { GrantPacks(cardPack, amount); }

void PackProduct::SetIconToImageInternal(Image& image) const {
    if (cardPack) Show(image, cardPack->Graphics.Icon);
}

void PackProductCurrent::ApplyProduct() {
    // The pool is looked up at the moment of the grant, so a pool change between showing the
    // bundle and paying decides which pack is given. With no current pool nothing is granted.
    if (PackPool* pool = CurrentPool()) GrantPacks(pool->shopPack, amount);
}

void PackProductCurrent::SetIconToImageInternal(Image& image) const {
    const PackPool* pool = CurrentPool();
    if (pool && pool->shopPack) Show(image, pool->shopPack->Graphics.PreviewImage);
}

void SuperPackProductCurrent::ApplyProduct() {
    if (PackPool* pool = CurrentPool()) GrantPacks(pool->superPack, amount);
}

void SuperPackProductCurrent::SetIconToImageInternal(Image& image) const {
    const PackPool* pool = CurrentPool();
    if (!pool || !pool->superPack) {
        // A missing super pack clears the picture, whereas `PackProductCurrent` leaves the old one
        // in place.
        image.sprite = nullptr;
        return;
    }
    Show(image, previewIcon ? pool->superPack->Graphics.PreviewImage : pool->superPack->Graphics.Icon);
}

void SingleCardProduct::ApplyProduct() { GrantCard(cardData); }

void SingleCardProduct::SetIconToImageInternal(Image& image) const {
    if (cardData) SpriteLoader::AssignPreloadedSprite(&image, cardData->cardSpriteReference);
}

void SuperHitProductByPool::ApplyProduct() {
    if (const auto* entry = Entry(packPool, index)) GrantCard(entry->card);
}

void SuperHitProductByPool::SetIconToImageInternal(Image& image) const {
    ShowSuperHit(image, Entry(packPool, index), true);
}

void SuperHitProductCurrent::ApplyProduct() {
    if (const auto* entry = Entry(CurrentPool(), index)) GrantCard(entry->card);
}

void SuperHitProductCurrent::SetIconToImageInternal(Image& image) const {
    ShowSuperHit(image, Entry(CurrentPool(), index), false);
}

void CurrencyProduct::Fields(Archive& archive) {
    IAPProduct::Fields(archive);
    archive("currency", currency);
    archive("amount", amount);
}

// With the boost owned, 12 gives 12 * 20 / 100 = 2.4, rounded up to 3, so 15 is paid; 10 gives
// exactly 2, so 12.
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

// Sets are compared first, then places within the same set. With the player in set 2 at pool 1,
// any pack of set 1 is sold and so is one from pool 0 of set 2, but a pack of pool 1 itself is
// refused until the player moves on.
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
    // A card without a set is treated as belonging to set 0.
    const int setIndex = cardData->set ? cardData->set->setIndex : 0;
    // Asked before ownership, so a card from a later set reports the locked set as its reason.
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

// Shares its rule with `SuperHitProductCurrent`; the two differ only in where the pool comes from,
// here the authored one.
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
    // No current pool gives 0, the first stage, while a pool that its set does not list still
    // gives the -1 of `PoolPosition`.
    return pool ? PoolPosition(*pool) : 0;
}

}  // namespace IAPSystem::Data::Product
