#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "liveops/shop/purchasable_result.h"

class Button;
class Image;
class Label;
class LocalizedLabel;
class Object;

namespace IAPSystem {
class IAPBundle;
}
namespace IAPSystem::Data::Product {
class IAPProduct;
}

namespace IAPSystem::UI {

/// One product of a shop button: its picture and, when asked, its description.
class IAPProductUI : public Component {
public:
    bool showDescription = true;
    Ref<Image> iconImg;
    Ref<Label> descriptionTxt;

    void SetupUI(const Data::Product::IAPProduct& product);
};

/// Covers a shop button whose bundle is refused for one of `reasonsToShow`: the owned tick for a card or product
/// already had, else the message (for a running timer the time still to wait).
class IAPLockedFrame : public Component {
public:
    Ref<LocalizedLabel> messageTxt;
    Ref<Object> timerIcon;
    Ref<Object> ownedCheckObj;
    std::vector<Purchase::Reason> reasonsToShow;

    void Setup(const Purchase::PurchasableResult& result);
};

/// A bundle in the shop: its products, price and lock. A tap tries to buy it through the shop manager. It registers
/// its bundle when it starts and refreshes whenever the shop opens and after any purchase, never otherwise: a timer
/// that runs out while the shop stays open keeps its lock until then.
class IAPButton : public Component {
public:
    IAPBundle* bundle = nullptr;
    std::vector<Ref<IAPProductUI>> productUIs;
    Ref<LocalizedLabel> titleText;
    Ref<Image> priceIcon;
    Ref<Label> priceTxt;
    Ref<IAPLockedFrame> lockedFrame;

    IAPBundle* Bundle() const { return bundle; }
    void SetupUI();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnShow();
    void OnBundleBought(IAPBundle& bought);
    void PlacePrice(bool besideIcon);

    /// Where the price stands beside its icon, as built.
    std::optional<float> _priceBesideIcon;
};

}  // namespace IAPSystem::UI
