/*
 * Keeps the list of registered bundles and runs three things over it: purchase attempts, the
 * questions of what is claimable now, and the upkeep of timer prices. The first `Update` marks the
 * catalogue ready, and later ones look for ended periods. A purchase here ends with the price's
 * `Pay`; granting the products is the work of the bundle's `ApplyBoughtBundle`. The static methods
 * go through the one instance and cope with its absence.
 */
#include "liveops/shop/iap_manager.h"

#include <algorithm>

#include "collection/catalogue/pack_pool.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/ui/iap_shop_ui.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"

namespace IAPSystem {

namespace {

using Purchase::Reason;

constexpr float TimerCheckSeconds = 1;

// A timer bundle answers to exactly one value of `forVideo`: true for an `RvTimerPrice`, false for
// other timer prices. A bundle with another kind of price, or none, is never claimable.
bool ClaimableNow(const IAPBundle& bundle, bool forVideo) {
    const auto* timer = dynamic_cast<const Purchase::TimerPrice*>(bundle.Price());
    if (!timer) return false;
    const bool video = dynamic_cast<const Purchase::RvTimerPrice*>(timer) != nullptr;
    return video == forVideo && bundle.Purchasable().Succeeded();
}

bool RestartsWithNewPool(const IAPBundle& bundle) {
    using namespace Data::Product;
    return dynamic_cast<const Purchase::TimerPrice*>(bundle.Price()) &&
           (bundle.Holds<PackProductCurrent>() || bundle.Holds<CurrencyProduct>() ||
            bundle.Holds<SuperPackProductCurrent>());
}

}  // namespace

void IAPManager::Awake() {
    if (_instance && _instance != this) {
        // The second copy leaves before it subscribes or takes over the instance, so the first
        // stays in charge.
        Destroy(GetObject());
        return;
    }
    _instance = this;
    ShopState::OnPackPoolUnlocked.Add(this, &IAPManager::OnPackPoolUnlocked);
}

void IAPManager::Update() {
    if (_initialized) {
        RefreshEndedTimers();
        return;
    }
    // Every shop button registers its bundle when it starts, and starts come before the first update.
    _initialized = true;
    Log::Info("IAPManager: catalogue ready with {} bundles", _bundles.size());
    // The flag is already set here, so a listener that asks `Initialized()` gets true.
    OnInitialized();
}

void IAPManager::RefreshEndedTimers() {
    // The periods run on the device's clock, in minutes: a look each second is plenty.
    _sinceTimersChecked += Time::UnscaledDeltaTime();
    if (_sinceTimersChecked < TimerCheckSeconds) return;
    // Any overshoot is dropped rather than carried over, so after a long frame there is one look,
    // not several.
    _sinceTimersChecked = 0;
    bool ended = false;
    for (IAPBundle* bundle : _bundles)
        if (auto* timer = dynamic_cast<Purchase::TimerPrice*>(bundle->Price()); timer && timer->PeriodOver()) {
            timer->Enable();
            ended = true;
        }
    // Raised once per look, however many periods ended, and after all their prices were brought up
    // to date.
    if (ended) OnFreeTimerEnded();
}

void IAPManager::OnDestroy() {
    // A rejected copy must stop here: `OnInitialized` is static, and clearing it would cut off the
    // live manager's listeners.
    if (_instance != this) return;
    ShopState::OnPackPoolUnlocked.Remove(this, &IAPManager::OnPackPoolUnlocked);
    OnInitialized.Clear();
    Release();
}

void IAPManager::Release() {
    if (_instance == this) _instance = nullptr;
}

bool IAPManager::Initialized() { return _instance && _instance->_initialized; }

void IAPManager::RegisterBundle(IAPBundle& bundle) {
    // The list holds plain pointers, so a bundle must outlive its place here. Without a manager
    // the registration is dropped, and a repeated one changes nothing.
    if (!_instance || std::ranges::find(_instance->_bundles, &bundle) != _instance->_bundles.end()) return;
    _instance->_bundles.push_back(&bundle);
    OnBundleRegistered();
}

const std::vector<IAPBundle*>& IAPManager::Bundles() {
    static const std::vector<IAPBundle*> none;
    return _instance ? _instance->_bundles : none;
}

bool IAPManager::AreFreeCurrentBundlesAvailable() {
    return std::ranges::any_of(Bundles(), [](const IAPBundle* bundle) { return ClaimableNow(*bundle, false); });
}

bool IAPManager::AreRVCurrentBundlesAvailable() {
    return std::ranges::any_of(Bundles(), [](const IAPBundle* bundle) { return ClaimableNow(*bundle, true); });
}

void IAPManager::TryToBuyBundle(IAPBundle& bundle) {
    const Purchase::PurchasableResult result = bundle.Purchasable();
    if (!result.Succeeded()) {
        const LocalizedString message = result.MessageLocalized().value_or(LocalizedString());
        // Lack of gems is the one refusal that passes a follow-up, which opens the Gems section.
        if (result.ReasonState() == Reason::NotEnoughGems)
            UI::IAPShopUI::HideFeedback(message, false, [] { UI::IAPShopUI::OpenTab(UI::IAPShopUI::Section::Gems); });
        else
            UI::IAPShopUI::HideFeedback(message, false);
        Log::Info("IAPManager: Try to buy {} Failure!!! {}", bundle.displayName, message.Entry());
        return;
    }
    if (_instance) UI::IAPShopUI::ShowFeedback(_instance->connectingLStr, -1);
    Log::Info("IAPManager: buying {}", bundle.displayName);
    if (bundle.Price()) bundle.Price()->Pay();
}

void IAPManager::OnPackPoolUnlocked(PackPool&) {
    ShopSave& shop = SaveLoadManager::Instance().shopSave;
    // Dropping the saved timer by guid is what restarts the bundle; the other bundles keep their
    // waiting time.
    for (const IAPBundle* bundle : _bundles)
        if (RestartsWithNewPool(*bundle)) shop.RemoveTimerSave(bundle->guid);
}

}  // namespace IAPSystem
