/*
 * Keeps a bundle's card in step with the bundle and passes a tap on to the shop manager.
 * IAPButton::SetupUI does the refresh: it asks the bundle once whether it can be bought, gives
 * that answer to the locked frame, then writes icon, price, title and products. It runs at the
 * start, when the shop opens, after a purchase and when a free timer ends. Those last three are
 * static events, so what Awake adds OnDestroy must remove.
 */
#include "liveops/shop/ui/iap_button.h"

#include <algorithm>

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/iap_manager.h"
#include "liveops/shop/ui/iap_shop_ui.h"

namespace IAPSystem::UI {

using Purchase::Reason;

void IAPProductUI::SetupUI(const Data::Product::IAPProduct& product) {
    if (iconImg) product.SetIconToImage(*iconImg);
    if (!descriptionTxt) return;
    descriptionTxt->SetText(product.Description());
    descriptionTxt->GetObject().SetActive(showDescription);
}

void IAPLockedFrame::Setup(const Purchase::PurchasableResult& result) {
    const Reason reason = result.ReasonState();
    // A refusal outside the list leaves the card uncovered. NotEnoughGems, for one, is not in the
    // list BundleCard gives, so the price stays in view.
    const bool covered = std::ranges::find(reasonsToShow, reason) != reasonsToShow.end();
    GetObject().SetActive(covered && !result.Succeeded());
    if (!GetObject().ActiveSelf()) return;
    const bool owned = reason == Reason::CardAlreadyOwned || reason == Reason::ProductAlreadyBought;
    if (ownedCheckObj) ownedCheckObj->SetActive(owned);
    if (messageTxt) {
        // The tick stands in for the words only where there is a tick; without one, an owned
        // bundle still shows its message.
        messageTxt->GetObject().SetActive(!ownedCheckObj || !owned);
        if (result.Message() && !result.Message()->empty()) messageTxt->SetText(*result.Message());
    }
    if (timerIcon) timerIcon->SetActive(reason == Reason::TimerNotRefreshed);
}

void IAPButton::Awake() {
    if (Button* button = GetObject().Get<Button>()) button->OnClick.Add(this, &IAPButton::OnClick);
    IAPShopUI::OnShow.Add(this, &IAPButton::OnShow);
    IAPBundle::OnBundleBought.Add(this, &IAPButton::OnBundleBought);
    IAPManager::OnFreeTimerEnded.Add(this, &IAPButton::SetupUI);
    if (bundle) bundle->OnAwake();
}

void IAPButton::Start() {
    if (!bundle) return;
    IAPManager::RegisterBundle(*bundle);
    bundle->Enable();
    SetupUI();
}

void IAPButton::OnDestroy() {
    IAPShopUI::OnShow.Remove(this, &IAPButton::OnShow);
    IAPBundle::OnBundleBought.Remove(this, &IAPButton::OnBundleBought);
    IAPManager::OnFreeTimerEnded.Remove(this, &IAPButton::SetupUI);
    if (bundle && bundle->Price()) bundle->Price()->Destroy();
}

void IAPButton::OnClick() {
    if (bundle) IAPManager::TryToBuyBundle(*bundle);
}

void IAPButton::OnShow() {
    if (!bundle) return;
    bundle->Enable();
    SetupUI();
}

// A button hears of purchases of other bundles too, so the bundle enabled here may not be its own,
// while the redraw is of its own.
void IAPButton::OnBundleBought(IAPBundle& bought) {
    bought.Enable();
    SetupUI();
}

void IAPButton::SetupUI() {
    if (!bundle || !bundle->Price()) return;
    const Purchase::Price& price = *bundle->Price();
    const Purchase::PurchasableResult result = bundle->Purchasable();
    if (lockedFrame) lockedFrame->Setup(result);
    const bool timer = dynamic_cast<const Purchase::TimerPrice*>(&price) != nullptr;
    const bool hasIcon = price.Icon().IsSet();
    if (priceIcon) {
        // While a timer price is refused, icon and price both hide and leave the place to the
        // locked frame's message.
        priceIcon->GetObject().SetActive(hasIcon && (!timer || result.Succeeded()));
        if (hasIcon) priceIcon->sprite = Sprite::Load(price.Icon().path);
    }
    if (priceTxt) {
        PlacePrice(hasIcon);
        priceTxt->GetObject().SetActive(!timer || result.Succeeded());
        priceTxt->SetText(price.PriceString());
        priceTxt->color = result.ReasonState() == Reason::NotEnoughGems ? glm::vec4(1, 0, 0, 1) : glm::vec4(1);
    }
    if (titleText) titleText->SetText(bundle->Title());
    const auto& products = bundle->Products();
    // Pairs products and slots by index and stops at the shorter list: three products over two
    // slots fill two.
    for (size_t i = 0; i < products.size() && i < productUIs.size(); ++i)
        if (productUIs[i]) productUIs[i]->SetupUI(*products[i]);
}

// A price without an icon, such as a free claim, stands in the middle of the button.
void IAPButton::PlacePrice(bool besideIcon) {
    // The first call must save x before writing it, or the built place is lost. A price built at
    // 44 goes to 0 without an icon and back to 44 with one.
    glm::vec2& at = priceTxt->GetObject().transform.Layout().anchoredPosition;
    if (!_priceBesideIcon) _priceBesideIcon = at.x;
    at.x = besideIcon ? *_priceBesideIcon : 0;
}

}  // namespace IAPSystem::UI
