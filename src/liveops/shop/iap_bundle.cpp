/*
 * Answers whether a bundle can be bought and hands out its contents once it has been paid for.
 * Taking the payment is left to the price, which is tied to the bundle in `OnAwake`.
 */
#include "liveops/shop/iap_bundle.h"

#include "engine/localisation/localisation.h"
#include "liveops/shop/ui/iap_shop_ui.h"
#include "platform/log.h"

namespace IAPSystem {

Purchase::PurchasableResult IAPBundle::Purchasable() const {
    for (const auto& product : products)
        if (Purchase::PurchasableResult result = product->Purchasable(); !result.Succeeded()) return result;
    if (!price) return {Purchase::Result::Failure, Purchase::Reason::ProductNotFound};
    return price->Purchasable();
}

std::string IAPBundle::Title() const { return Localisation::TextOr("Shop", "bundle-" + AssetName(), displayName); }

void IAPBundle::OnAwake() {
    if (price) price->Initialize(*this);
}

void IAPBundle::Enable() {
    if (price) price->Enable();
}

void IAPBundle::ApplyBoughtBundle() {
    // The grants come before the event, so its listeners find the products already applied.
    for (const auto& product : products) product->ApplyProduct();
    UI::IAPShopUI::HideFeedbackInstantly();
    Log::Info("Bundle bought: {}", displayName);
    OnBundleBought(*this);
}

void IAPBundle::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("displayName", displayName);
    archive("price", price);
    archive("products", products);
}

}  // namespace IAPSystem
