/*
 * Decides how a spin is paid, draws its reward and grants it, and works out which cards the card
 * rewards may give. BuildNewReward stores the draw in _currentReward, the wheel turns to it, and
 * HandleFlow later grants that same object. The card lists reach the reward classes through the
 * hooks set in LinkCardRewards, which therefore has to run before the first draw that holds a card
 * reward.
 */
#include "liveops/lucky_spin/lucky_spin_manager.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/packs/lucky_spin_gate.h"
#include "collection/packs/unpack_util.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/save/collection_rules.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "liveops/ads/rv_double_reward.h"
#include "platform/log.h"
#include "ui/popup/popup_requests_helper.h"

namespace LuckySpin {

namespace {

bool Contains(const std::vector<CardData*>& cards, const CardData* card) {
    return std::ranges::find(cards, card) != cards.end();
}

// Skips null and repeated cards, so a card found in several pools is listed once and is no
// likelier than the others.
void AddOnce(std::vector<CardData*>& cards, CardData* card) {
    if (card && !Contains(cards, card)) cards.push_back(card);
}

// Single cards still waiting to be opened are not in the collection yet, so HasCard alone would
// let the wheel offer them a second time.
void RemoveQueued(std::vector<CardData*>& cards, const CollectionRules& rules) {
    const auto queued = rules.GetAllSingleCards();
    std::erase_if(cards, [&](const CardData* card) { return Contains(queued, card); });
}

const LuckySpinSettings* Settings() { return GameDesign::LuckySpinSettings<LuckySpinSettings>(); }

}  // namespace

bool LuckySpinManager::IsAvailable() {
    if (!SaveLoadManager::Exists()) return false;
    const PlayerSave& player = SaveLoadManager::Instance().playerSave;
    return player.FirstLuckySpinTicketReceived() && player.LuckySpinTutorialDone();
}

SpinMode LuckySpinManager::GetSpinMode() {
    const Currency* ticket = CurrencyManager::GetCurrency<Ticket>();
    // Without a save or a ticket currency there is nothing to pay with, so the spin falls back to
    // the video.
    if (!SaveLoadManager::Exists() || !ticket) return SpinMode::Rv;
    return SaveLoadManager::Instance().playerSave.HasCurrency(*ticket, 1) ? SpinMode::Ticket : SpinMode::Rv;
}

void LuckySpinManager::RemoveOneTicket() {
    if (const Currency* ticket = CurrencyManager::GetCurrency<Ticket>())
        CurrencyManager::ModifyCurrency(*ticket, -1, true);
}

Reward* LuckySpinManager::BuildNewReward() {
    const LuckySpinSettings* settings = Settings();
    // The pointer belongs to the settings and must not be deleted. Missing settings clear the
    // previous draw, so HandleFlow cannot grant an old one.
    _currentReward = settings ? settings->GetRandomElement() : nullptr;
    return _currentReward;
}

bool LuckySpinManager::HandleFlow(bool paidWithTicket) {
    Reward* reward = _currentReward;
    // The draw is not cleared afterwards, so a second call would grant it again: call this once
    // per spin.
    if (!reward) return false;
    if (auto* currency = dynamic_cast<CurrencyReward*>(reward)) {
        if (paidWithTicket) RemoveOneTicket();
        currency->Apply();
        Log::Info("LuckySpin reward granted: {} {}", currency->Amount(),
                  currency->GetCurrency() ? currency->GetCurrency()->AssetName() : "");
        // The double-reward offer gets its own copy, which can outlive this call without touching
        // the authored reward.
        if (Advertising::RVDoubleReward* offer = Advertising::RVDoubleReward::Instance())
            offer->ShowRewardPopup(std::make_shared<CurrencyReward>(*currency));
        return true;
    }
    if (auto* card = dynamic_cast<LuckySpinCardReward*>(reward)) {
        // Apply runs on a copy, so the card it settles on travels to the popup while the reward in
        // the settings stays as authored.
        auto granted = std::make_shared<LuckySpinCardReward>(*card);
        granted->Apply();
        // Only after Apply is it known whether a card was found, so the ticket is taken below this
        // check.
        if (!granted->Card()) return false;
        if (paidWithTicket) RemoveOneTicket();
        Log::Info("LuckySpin reward granted: {}", granted->Card()->cardName);
        UI::Popup::PopupRequestsHelper::LuckySpinCardReward(granted);
        return true;
    }
    return false;
}

std::vector<CardData*> LuckySpinManager::GetShinyNewCards() {
    const CollectionRules rules = CollectionRules::Current();
    std::vector<CardData*> cards;
    const int sets = std::min(rules.NumberOfUnlockedSets(), GlobalData::NumberOfSets());
    for (int s = 0; s < sets; ++s) {
        // Earlier sets count in full, the newest only up to the current pool. With 3 sets and pool
        // index 1, sets 0 and 1 give all their pools and set 2 gives pools 0 and 1. A negative
        // index counts as 0, so the first pool is still included.
        const auto& pools = GlobalData::GetSet(s).packPools;
        const size_t last =
            s == sets - 1 ? static_cast<size_t>(std::max(rules.CurrentPackPoolIndex(), 0)) + 1 : pools.size();
        // The index may lie past the end of the set's pools, hence the second bound.
        for (size_t p = 0; p < std::min(last, pools.size()); ++p)
            if (pools[p])
                for (CardData* card : pools[p]->threeCardGameShinyCards)
                    if (card && card->IsShiny() && !rules.HasCard(card)) AddOnce(cards, card);
    }
    RemoveQueued(cards, rules);
    for (const CardData* card : cards) Log::Info("LusckySpin Shiny List: {} {}", card->cardName, card->IsShiny());
    return cards;
}

std::vector<CardData*> LuckySpinManager::GetAlternativeNewCards() {
    const CollectionRules rules = CollectionRules::Current();
    std::vector<CardData*> cards;
    const int sets = std::min(rules.NumberOfUnlockedSets(), GlobalData::NumberOfSets());
    // Here the whole alternative pool of an unlocked set counts, whatever pack pool the player has
    // reached; a set without one adds nothing.
    for (int s = 0; s < sets; ++s)
        if (const CardPool* alt = GlobalData::GetSet(s).luckySpinAltPool)
            for (CardData* card : alt->cards)
                if (card && !rules.HasCard(card)) AddOnce(cards, card);
    RemoveQueued(cards, rules);
    return cards;
}

std::vector<CardData*> LuckySpinManager::GetUpgradeCards() {
    const CollectionRules rules = CollectionRules::Current();
    std::vector<CardData*> cards = UnpackUtil::GetAllUpgradableCards();
    for (const CardData* queued : rules.GetAllSingleCards()) {
        if (cards.empty()) break;
        // The level the card will have once the queued copy is opened: with 2 upgrades held of 3,
        // next is 3 and the card leaves the list.
        const int next = rules.GetCardUpgradesAmount(queued) + 1;
        // The queued copy already finishes or evolves the card: a second copy would be wasted.
        if (queued->EvolveAtUpgrade(next) || queued->NumberOfUpgrades() == next) std::erase(cards, queued);
    }
    return cards;
}

void LuckySpinManager::LinkCardRewards() {
    LuckySpinGate::isUnlocked = [] {
        const LuckySpinSettings* settings = Settings();
        // Settings without an unlock pool mean locked, and the pool is tested before the position
        // is evaluated.
        return settings && settings->UnlockAt().packPool && settings->UnlockAt().IsElapsed();
    };
    using Type = LuckySpinCardReward::CardType;
    // The hook calls the builders each time, so the candidates follow the save as cards are won or
    // queued. Alternative leaves the switch and shares the final return, which also covers a value
    // outside the enum.
    Reward::links.luckySpinCandidates = [](Type type) {
        switch (type) {
            case Type::Shiny: return GetShinyNewCards();
            case Type::Upgrade: return GetUpgradeCards();
            case Type::Alternative: break;
        }
        return GetAlternativeNewCards();
    };
    Reward::links.luckySpinIcon = [](Type type) {
        const LuckySpinSettings* settings = Settings();
        if (!settings) return AssetReference();
        switch (type) {
            case Type::Shiny: return settings->ShinyCardIcon();
            case Type::Upgrade: return settings->UpgradeCardIcon();
            case Type::Alternative: break;
        }
        return settings->AltCardIcon();
    };
}

}  // namespace LuckySpin
