#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/saves/savable_scriptable_object.h"
#include "engine/events/event.h"
#include "liveops/shop/iap_product.h"
#include "liveops/shop/price.h"

namespace IAPSystem {

/// An authored shop bundle, saved by guid: a title, one price and the products it grants in order. The title shows in
/// the player's language where the "Shop" table has "bundle-<asset name>", and as written elsewhere.
/// Whether it can be bought is the first failing product's answer, else the price's.
class IAPBundle final : public SavableScriptableObject {
public:
    /// After a bought bundle's products were applied.
    static inline Event<IAPBundle&> OnBundleBought;

    std::string displayName;
    std::unique_ptr<Purchase::Price> price;
    std::vector<std::unique_ptr<Data::Product::IAPProduct>> products;

    const std::string& DisplayName() const { return displayName; }
    /// The title in the selected language.
    std::string Title() const;
    Purchase::Price* Price() const { return price.get(); }
    const std::vector<std::unique_ptr<Data::Product::IAPProduct>>& Products() const { return products; }
    /// Product reasons win over price reasons; a bundle without a price is a product not found.
    Purchase::PurchasableResult Purchasable() const;
    /// Ties the price to this bundle; a shop button calls it when it is made.
    void OnAwake();
    void Enable();
    /// Grants every product in order, takes the shop's feedback down and announces the purchase.
    void ApplyBoughtBundle();
    /// True when the bundle holds a product of kind T.
    template <class T>
    bool Holds() const {
        for (const auto& product : products)
            if (dynamic_cast<const T*>(product.get())) return true;
        return false;
    }

    void Fields(Archive& archive) override;
};

}  // namespace IAPSystem
