/*
 * Implements the reward kinds: currency changes the balance directly, while packs, cards and promo
 * boxes go through the hooks in the shared links. Apply puts an item into its queue, and Claim
 * takes one copy out, hands it over for opening and switches the game state. Apply therefore has
 * to come before Claim. A reward whose item is missing does nothing in either step and shows an
 * empty name and icon, except the lucky-spin card, whose name and icon depend on its type alone.
 */
#include "collection/rewards/reward_kinds.h"

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency_manager.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/saves/save_load_manager.h"
#include "core/services/caches/sprite_loader.h"
#include "core/services/random/game_util.h"
#include "core/states/game_state_manager.h"
#include "engine/localisation/localisation.h"
#include "platform/log.h"

namespace {

template <class Item>
void Call(const std::function<void(const Item&)>& hook, const Item& item) {
    // Calling an empty std::function throws, so a hook that has not been installed is skipped
    // here.
    if (hook) hook(item);
}

void EnterState(const std::type_info* type, std::string_view name, bool immediately) {
    // The linked type is preferred when one is set; otherwise the state is looked up by its name.
    if (type)
        GameStateManager::SetState(*type, immediately);
    else
        GameStateManager::SetState(name, immediately);
}

/// Takes one queued copy out and opens it now.
void OpenPack(const CardPackData& pack) {
    // The queued copy goes first, so the pack being opened is not left waiting to be claimed
    // again. The state is entered last, once the pack has been handed over.
    Call(Reward::links.removePack, pack);
    Call(Reward::links.unpackPack, pack);
    EnterState(GameStateManager::links.unpackState, "UnpackState", true);
}

void OpenCard(const CardData& card) {
    Call(Reward::links.removeSingleCard, card);
    Call(Reward::links.unpackCard, card);
    EnterState(GameStateManager::links.singleCardUnpackState, "SingleCardUnpackState", true);
}

}  // namespace

VariableString CurrencyReward::DisplayName() const {
    return currency ? VariableString(currency->DisplayName) : VariableString();
}

AssetReference CurrencyReward::Icon() const { return currency ? currency->MultipleIcon : AssetReference{}; }

void CurrencyReward::Apply() {
    if (currency) CurrencyManager::ModifyCurrency(*currency, amount, true);
}

void CurrencyReward::Claim() {
    // The balance was already changed by Apply, so this is display only. An amount of 5 passes 1
    // here and an amount of 6 passes 3.
    if (currency) CurrencyManager::ModifyCurrencyParticles(*currency, amount, amount > 5 ? 3 : 1, std::nullopt, 0.1f);
}

void CurrencyReward::Fields(Archive& archive) {
    archive("currency", currency);
    archive("amount", amount);
}

VariableString PackReward::DisplayName() const { return pack ? VariableString(pack->displayName) : VariableString(); }

AssetReference PackReward::Icon() const { return pack ? pack->Graphics.Icon : AssetReference{}; }

void PackReward::Apply() {
    if (!pack) return;
    // The hook takes one pack at a time, so an amount of 3 queues three separate copies.
    for (int copy = 0; copy < amount; ++copy) Call(links.addPack, *pack);
}

void PackReward::Claim() {
    if (!pack) return;
    // The first copy opens now; the others follow, each when the opening before it ends.
    Call(links.removePack, *pack);
    // Counting starts at 1 because the first copy is opened directly: an amount of 3 enqueues two.
    // An amount of 1 enqueues none.
    for (int copy = 1; copy < amount; ++copy) Call(links.enqueueCardPack, *pack);
    Call(links.unpackPack, *pack);
    EnterState(GameStateManager::links.unpackState, "UnpackState", true);
}

void PackReward::Fields(Archive& archive) {
    archive("pack", pack);
    archive("amount", amount);
    // Claim opens one pack whatever the amount, so a file giving 0 or less is raised to 1 to make
    // Apply queue at least that one. Writing leaves the value alone.
    if (archive.IsReading() && amount < 1) amount = 1;
}

const CardPackData* PoolPackReward::PackData() const {
    // The pool is looked up on each call and not remembered, so the name, the icon and both steps
    // follow whichever pool is current at that moment. Without a current pool they all do nothing
    // or come back empty.
    const PackPool* pool = PackPoolUtil::CurrentPackPool();
    if (!pool) return nullptr;
    return _super ? pool->superPack : pool->progressionPack;
}

VariableString PoolPackReward::DisplayName() const {
    const CardPackData* pack = PackData();
    return pack ? VariableString(pack->displayName) : VariableString();
}

AssetReference PoolPackReward::Icon() const {
    const CardPackData* pack = PackData();
    return pack ? pack->Graphics.Icon : AssetReference{};
}

void PoolPackReward::Apply() {
    if (const CardPackData* pack = PackData())
        for (int copy = 0; copy < Amount(); ++copy) Call(links.addPack, *pack);
}

void PoolPackReward::Claim() {
    if (const CardPackData* pack = PackData()) OpenPack(*pack);
}

AssetReference SingleCardReward::IconReference() const {
    return cardReward ? cardReward->cardSpriteReference : AssetReference{};
}

VariableString SingleCardReward::DisplayName() const {
    return cardReward ? VariableString(cardReward->cardName) : VariableString();
}

void SingleCardReward::AssignSprite(Image& image) const {
    // This replaces the base version, which loads the sprite from the icon's path, with the sprite
    // loader's preloaded one.
    SpriteLoader::AssignPreloadedSprite(&image, IconReference());
}

void SingleCardReward::Apply() {
    if (cardReward) Call(links.addSingleCard, *cardReward);
}

void SingleCardReward::Claim() {
    if (cardReward) OpenCard(*cardReward);
}

void SingleCardReward::Fields(Archive& archive) { archive("cardReward", cardReward); }

namespace {

std::vector<CardData*> Candidates(LuckySpinCardReward::CardType type) {
    // Without the hook the list is empty, which also makes the reward report itself as
    // unavailable.
    return Reward::links.luckySpinCandidates ? Reward::links.luckySpinCandidates(type) : std::vector<CardData*>{};
}

}  // namespace

VariableString LuckySpinCardReward::DisplayName() const {
    switch (cardType) {
        case CardType::Shiny: return Localisation::TextOr("LuckySpin", "card-shiny", "SHINY");
        case CardType::Upgrade: return Localisation::TextOr("LuckySpin", "card-upgrade", "UPGRADE");
        case CardType::Alternative: break;
    }
    // The alternative type leaves the switch to reach this line, so the function returns a name
    // for any value.
    return Localisation::TextOr("LuckySpin", "card-alternative", "ALT");
}

bool LuckySpinCardReward::IsAvailable() const { return !Candidates(cardType).empty(); }

AssetReference LuckySpinCardReward::Icon() const {
    return links.luckySpinIcon ? links.luckySpinIcon(cardType) : AssetReference{};
}

// The drawn card is kept in the reward so that Claim opens the very card that was queued. Applying
// again before a claim replaces it with a new draw.
void LuckySpinCardReward::Apply() {
    // With no candidate there is nothing to grant: queueing an empty card would break its opening.
    _cardData = GameUtil::GetRandomElement(Candidates(cardType));
    if (!_cardData) {
        Log::Warning("The lucky spin has no card of this kind to give");
        return;
    }
    Call(links.addSingleCard, *_cardData);
}

void LuckySpinCardReward::Claim() {
    if (!_cardData) return;
    // The card is cleared before it is opened, so a second Claim does nothing until Apply has
    // drawn again.
    CardData* card = std::exchange(_cardData, nullptr);
    OpenCard(*card);
}

void LuckySpinCardReward::EnqueueCard() const {
    // The drawn card stays set here, unlike in Claim.
    if (_cardData) Call(links.enqueueSingleCard, *_cardData);
}

// Only the type is archived; the drawn card lives in memory between the two steps.
void LuckySpinCardReward::Fields(Archive& archive) { archive("cardType", cardType); }

VariableString PromoboxReward::DisplayName() const {
    return _promobox ? VariableString(_promobox->Name()) : VariableString();
}

AssetReference PromoboxReward::Icon() const { return _promobox ? _promobox->previewSprite : AssetReference{}; }

void PromoboxReward::Apply() {
    if (_promobox) Call(links.addPromoBox, *_promobox);
}

void PromoboxReward::Claim() {
    if (!_promobox) return;
    Call(links.removePromoBox, *_promobox);
    Call(links.unpackPromoBox, *_promobox);
    // A box without a set counts as not belonging to the current one.
    const bool currentSet =
        _promobox->set && _promobox->set->setIndex == SaveLoadManager::Instance().collectionSave.currentSetIndex;
    // A box from another set gets a state change with a transition and returns early, so the shelf
    // movement below is used only for the current set.
    if (!currentSet) {
        if (const std::type_info* state = GameStateManager::links.promoBoxState)
            GameStateManager::SetStateWithTransition(*state);
        else
            GameStateManager::SetStateWithTransition("PromoBoxState");
        return;
    }
    EnterState(GameStateManager::links.promoBoxState, "PromoBoxState", false);
    // The movement is requested after the state change has been asked for; keep that order when
    // editing.
    Call(links.movePromoBoxToUnpackPosition, *_promobox);
}
