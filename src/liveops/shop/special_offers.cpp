/*
 * Runs the special-offer popups and shows at most one per manager lifetime. Each popup hides
 * itself in `Awake` and subscribes to the manager, which must already be set as the instance by
 * then. Once the catalogue is ready the manager connects the buy buttons, and one second after the
 * shop is entered it picks an offer that can be bought. The offers already shown are kept in the
 * shop save, so that successive sessions go through them in turn.
 */
#include "liveops/shop/special_offers.h"

#include <algorithm>

#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/services/util/stable_sort.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/iap_manager.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/popup/popup_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace IAPSystem {

void SpecialOfferUI::Awake() {
    if (closeButtonMini) closeButtonMini->OnClick.Add(this, &SpecialOfferUI::Hide);
    // Read before any fade changes it: the authored alpha is what `Show` later fades up to.
    if (background) _fadeMax = background->color.a;
    GetObject().SetActive(false);
    SpecialOffersManager::SubscribeOfferUI(*this);
}

bool SpecialOfferUI::IsShown() const { return GetObject().ActiveSelf(); }

void SpecialOfferUI::Setup() {
    // The guard keeps a repeated setup from adding the handler twice, which would run `OnBuy`
    // twice per tap.
    if (_setUp || !buyButton) return;
    _setUp = true;
    buyButton->OnClick.Add(this, &SpecialOfferUI::OnBuy);
}

void SpecialOfferUI::OnBuy() {
    if (_bought || !bundle) return;
    // The button can be tapped again while the popup is still closing; the flag lets one showing
    // start one purchase. `Show` clears it for the next.
    _bought = true;
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::Shop);
    Hide();
    IAPManager::TryToBuyBundle(*bundle);
}

// Texts, icons and price are filled in on each showing, so they follow the bundle's present state.
// Without a bundle nothing opens.
void SpecialOfferUI::Show() {
    if (!bundle) return;
    _bought = false;
    const auto& products = bundle->Products();
    for (const auto& [index, slots] : productRewDict) {
        // The index is a product's place in the bundle. A layout made for three products therefore
        // leaves the slots of index 2 untouched when the bundle has two.
        if (index < 0 || index >= static_cast<int>(products.size())) continue;
        for (const RewardUI& slot : slots) {
            if (slot.image) products[static_cast<size_t>(index)]->SetIconToImage(*slot.image);
            if (slot.description) slot.description->SetText(products[static_cast<size_t>(index)]->Description());
        }
    }
    if (titleTxt) titleTxt->SetText(bundle->Title());
    if (const Purchase::Price* price = bundle->Price()) {
        if (priceTxt) priceTxt->SetText(price->PriceString());
        if (priceIcon) {
            priceIcon->GetObject().SetActive(price->Icon().IsSet());
            if (price->Icon().IsSet()) priceIcon->sprite = Sprite::Load(price->Icon().path);
        }
    }
    GetObject().SetActive(true);
    if (popupTrans) Tweens::Scale(popupTrans->transform, 1.f, animationTime).From(0.f).Ease(Ease::OutBack);
    if (background) Tweens::Fade(*background, _fadeMax, animationTime).From(0.f);
}

void SpecialOfferUI::Hide() {
    if (popupTrans) {
        // Stops an opening animation that may still run, which would otherwise pull the scale back
        // towards 1.
        Tweens::Kill(*popupTrans);
        Tweens::Scale(popupTrans->transform, 0.f, animationTime / 3);
    }
    // With no background there is no fade whose end could switch the popup off, so it goes off at
    // once.
    if (!background) {
        GetObject().SetActive(false);
        return;
    }
    Tweens::Kill(background->GetObject());
    // The popup may be destroyed before the tween ends, so the callback holds a `Ref` that it
    // tests rather than a plain pointer.
    Ref<Object> self(&GetObject());
    Tweens::Fade(*background, _fadeMax, animationTime).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

SpecialOffersManager::~SpecialOffersManager() {
    // A duplicate that is destroyed must not clear the pointer to the manager in use.
    if (_instance == this) _instance = nullptr;
}

void SpecialOffersManager::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    const bool skip = GameDesign::Debug().skipSpecialOffers;
    // A player who finishes the tutorial meets the offers from the next launch on.
    if (skip || !SaveLoadManager::Instance().playerSave.TutorialCompleted()) return;
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &SpecialOffersManager::OnShopEnter);
        // Remembers that the shop listener was really added, since the exits above skip it.
        _listening = true;
    }
}

void SpecialOffersManager::Start() {
    if (IAPManager::Initialized())
        SetupOffers();
    else
        IAPManager::OnInitialized.Add(this, &SpecialOffersManager::SetupOffers);
}

void SpecialOffersManager::OnDestroy() {
    if (_instance != this) return;
    if (ShopState* shop = ShopState::Instance(); shop && _listening)
        shop->OnEnter.Remove(this, &SpecialOffersManager::OnShopEnter);
    IAPManager::OnInitialized.Remove(this, &SpecialOffersManager::SetupOffers);
}

// Popups are told apart by bundle: the first one for a bundle is kept and a second is logged and
// ignored.
void SpecialOffersManager::SubscribeOfferUI(SpecialOfferUI& offerUI) {
    if (!_instance || !offerUI.bundle) return;
    for (const Ref<SpecialOfferUI>& known : _instance->_specialOffers)
        if (known && known->bundle == offerUI.bundle) {
            Log::Error("Two special-offer popups for the bundle {}", offerUI.bundle->displayName);
            return;
        }
    _instance->_specialOffers.emplace_back(&offerUI);
}

void SpecialOffersManager::SetupOffers() {
    for (const Ref<SpecialOfferUI>& offer : _specialOffers)
        if (offer) offer->Setup();
}

void SpecialOffersManager::OnShopEnter() {
    if (!IAPManager::Initialized()) return;
    // The manager is passed as a parameter and not captured: a coroutine keeps its parameters in
    // its frame, while captures would die with the temporary lambda at the first wait.
    StartRoutine([](SpecialOffersManager& self) -> Routine {
        co_await Wait::Seconds(1);
        self.TryShowOffer();
    }(*this));
}

bool SpecialOffersManager::TryShowOffer() {
    if (_sessionPopupShown || PopupUI::HasRequests()) return false;
    // The player may have left the shop during the one-second wait, so the state is checked again.
    if (!dynamic_cast<ShopState*>(GameStateManager::State())) return false;
    std::vector<SpecialOfferUI*> offers;
    for (const Ref<SpecialOfferUI>& offer : _specialOffers)
        if (offer && offer->bundle && offer->bundle->Purchasable().Succeeded()) offers.push_back(offer.Get());
    // The sort is stable, so offers of equal priority stay in the order they subscribed.
    StableSortBy(offers, [](const SpecialOfferUI* offer) { return offer->PriorityIndex(); });
    if (offers.empty()) return false;
    ShopSave& shop = SaveLoadManager::Instance().shopSave;
    const auto wasShown = [&](const SpecialOfferUI* offer) {
        return std::ranges::any_of(shop.specialOffersShown,
                                   [&](const auto& shown) { return shown.g == offer->bundle->guid; });
    };
    // Takes the first offer in sorted order not yet shown. With three offers and the first already
    // shown, the second is chosen; when all three have been shown, the record is reset and the
    // first begins a new round.
    auto fresh = std::ranges::find_if(offers, [&](const SpecialOfferUI* offer) { return !wasShown(offer); });
    SpecialOfferUI* chosen = fresh != offers.end() ? *fresh : offers.front();
    // Must come before `AddSpecialOfferShown` below, or the reset would also wipe the entry for
    // the offer now chosen.
    if (fresh == offers.end()) shop.ResetSpecialOffers();
    _sessionPopupShown = true;
    chosen->Show();
    shop.AddSpecialOfferShown(chosen->bundle->GetSave<IAPBundle>());
    Log::Info("Special offer shown: {}", chosen->bundle->displayName);
    return true;
}

}  // namespace IAPSystem
