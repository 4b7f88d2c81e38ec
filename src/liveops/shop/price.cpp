/*
 * Decides whether a shop bundle can be claimed and takes its cost: a fixed currency amount, an
 * amount that follows a stage, a timed free claim, or a timed claim paid with a rewarded video.
 * The currency kinds share one test and one charge, while the timed kinds share a saved timer
 * found by the bundle's guid. `Enable` refreshes the stage price or the timer flag that
 * `Purchasable` relies on, so it has to run first. The video kind completes its payment later, in
 * the listener that `Initialize` registers.
 */
#include "liveops/shop/price.h"

#include <algorithm>
#include <chrono>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/localisation/localisation.h"
#include "engine/time/time.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/iap_product.h"
#include "liveops/shop/ui/iap_shop_ui.h"
#include "platform/log.h"

namespace IAPSystem::Purchase {

namespace {

// A null currency counts as not holding the amount, so such a price already fails here.
PurchasableResult Affordable(const Currency* currency, int amount) {
    const bool holds = currency && SaveLoadManager::Instance().playerSave.HasCurrency(*currency, amount);
    return holds ? PurchasableResult::Success() : PurchasableResult(Result::Failure, Reason::NotEnoughGems);
}

void Charge(const Currency* currency, int amount, IAPBundle* bundle) {
    if (currency) CurrencyManager::ModifyCurrency(*currency, -amount, true);
    if (bundle) bundle->ApplyBoughtBundle();
}

}  // namespace

AssetReference CurrencyPrice::Icon() const { return currency ? currency->Icon : AssetReference(); }

PurchasableResult CurrencyPrice::Purchasable() const { return Affordable(currency, amount); }

void CurrencyPrice::Pay() { Charge(currency, amount, _bundle); }

void CurrencyPrice::Fields(Archive& archive) {
    archive("currency", currency);
    archive("amount", amount);
}

AssetReference DynamicCurrencyPrice::Icon() const { return currency ? currency->Icon : AssetReference(); }

PurchasableResult DynamicCurrencyPrice::Purchasable() const { return Affordable(currency, _currentPrice); }

void DynamicCurrencyPrice::Enable() {
    // The search repeats until a product is found, then the pointer is reused. It points into the
    // bundle's products, so they must stay alive while this price is in use. With several stage
    // products the first one decides.
    if (!_dynamicPriceable && _bundle)
        for (const auto& product : _bundle->products)
            if (auto* priceable = dynamic_cast<const Data::Product::SuperHitProductCurrent*>(product.get())) {
                _dynamicPriceable = priceable;
                break;
            }
    if (!_dynamicPriceable) {
        Log::Error(
            "DynamicCurrencyPrice: IDynamicPriceable interface not found in products. Please check products "
            "of bundle {}",
            _bundle ? _bundle->displayName : std::string());
        _currentPrice = MissingStagePrice;
        return;
    }
    // Without this exit an empty list would give a last index of -1, which the clamp below turns
    // into 0, and the read would run past the end.
    if (prices.empty()) return;
    // Holds the stage inside the list at both ends: with prices 100, 200, 300, stage 5 becomes 2
    // and costs 300, and stage -1 becomes 0 and costs 100. The size is cast before the subtraction
    // to keep the arithmetic signed.
    const int stage = std::min(_dynamicPriceable->GetPriceIndex(), static_cast<int>(prices.size()) - 1);
    _currentPrice = prices[static_cast<size_t>(std::max(stage, 0))];
}

void DynamicCurrencyPrice::Pay() { Charge(currency, _currentPrice, _bundle); }

void DynamicCurrencyPrice::Fields(Archive& archive) {
    archive("currency", currency);
    archive("prices", prices);
}

const TimerPriceSaveData* TimerPrice::RunningTimer() const {
    if (!_timerRunning || !_bundle) return nullptr;
    return SaveLoadManager::Instance().shopSave.GetTimerPriceSave(_bundle->guid);
}

std::string TimerPrice::PriceString() const { return Localisation::TextOr("Shop", "free", "FREE"); }

// The end time only feeds the text: a record that has run out still blocks the claim until
// `Enable` clears it.
PurchasableResult TimerPrice::Purchasable() const {
    const TimerPriceSaveData* timer = RunningTimer();
    if (!timer) return PurchasableResult::Success();
    const auto left = timer->timer.ToUtcTime() - Time::UtcNow();
    return {Result::Failure, Reason::TimerNotRefreshed, RemainingText(left)};
}

bool TimerPrice::PeriodOver() const {
    const TimerPriceSaveData* timer = RunningTimer();
    return timer && Time::UtcNow() >= timer->timer.ToUtcTime();
}

void TimerPrice::Enable() {
    if (!_bundle) return;
    ShopSave& shop = SaveLoadManager::Instance().shopSave;
    const TimerPriceSaveData* timer = shop.GetTimerPriceSave(_bundle->guid);
    // Rebuilt from the save, so a period begun in an earlier session keeps counting.
    _timerRunning = timer != nullptr;
    if (timer && Time::UtcNow() >= timer->timer.ToUtcTime()) {
        _timerRunning = false;
        shop.RemoveTimerSave(_bundle->guid);
    }
}

void TimerPrice::Pay() {
    if (!_bundle) return;
    // Float minutes keep fractions: 2.5 gives 150 seconds.
    const auto period = std::chrono::duration<float, std::ratio<60>>(refreshTimeInMinutes);
    const UtcTime end = Time::UtcNow() + std::chrono::duration_cast<UtcTime::duration>(period);
    // Saving the end rather than the start means that a later change of `refreshTimeInMinutes`
    // leaves a running period alone.
    SaveLoadManager::Instance().shopSave.AddNewTimerPriceSave(_bundle->guid, LongDateTime::FromUtc(end));
    _timerRunning = true;
    _bundle->ApplyBoughtBundle();
}

// Both parts are cut down, not rounded: 3 h 59 min 40 s gives "3h 59m", and 25 h 5 min gives "1h
// 5m". Under a minute the text is empty.
std::string TimerPrice::RemainingText(UtcTime::duration left) {
    using namespace std::chrono;
    // The hours and minutes components of the span, as a clock would show them.
    const auto hours = duration_cast<std::chrono::hours>(left).count() % 24;
    const auto minutes = duration_cast<std::chrono::minutes>(left).count() % 60;
    std::string text;
    if (hours > 0) text += std::to_string(hours) + "h ";
    if (minutes > 0) text += std::to_string(minutes) + "m";
    return text;
}

PurchasableResult RvTimerPrice::Purchasable() const {
    const Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    // Tested before the timer, so when both stand in the way the missing video is the reason
    // given.
    if (!ads || !ads->RewardedAvailable()) return {Result::Failure, Reason::RVNotAvailable};
    return TimerPrice::Purchasable();
}

void RvTimerPrice::Initialize(IAPBundle& bundle) {
    TimerPrice::Initialize(bundle);
    if (_listening) return;
    Advertising::AdsManager::AddListener(
        Advertising::RewardedVideoId(Advertising::RewardedVideo::IAPRVTimerButton, bundle.guid), this,
        &RvTimerPrice::OnRewardedVideo);
    _listening = true;
}

void RvTimerPrice::Pay() {
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance(); ads && _bundle)
        ads->TryToShowRewardedAd(Advertising::RewardedVideo::IAPRVTimerButton, _bundle->guid);
}

void RvTimerPrice::OnRewardedVideo(bool paidOut) {
    // The base `Pay` is named explicitly, since the override would ask for another video instead
    // of starting the period.
    if (paidOut)
        TimerPrice::Pay();
    else
        UI::IAPShopUI::HideFeedbackRVNotSeen();
}

// Also runs from the destructor, so the flag makes a repeated call harmless. The listener's id is
// rebuilt from the guid, which is why the bundle must still exist here.
void RvTimerPrice::Destroy() {
    if (!_listening || !_bundle) return;
    Advertising::AdsManager::RemoveListener(
        Advertising::RewardedVideoId(Advertising::RewardedVideo::IAPRVTimerButton, _bundle->guid), this,
        &RvTimerPrice::OnRewardedVideo);
    _listening = false;
}

void RvTimerPrice::Fields(Archive& archive) {
    TimerPrice::Fields(archive);
    archive("rvAdsIcon", rvAdsIcon);
}

}  // namespace IAPSystem::Purchase
