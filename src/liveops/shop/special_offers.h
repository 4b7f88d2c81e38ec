#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class Image;
class Label;
class Object;

namespace IAPSystem {

class IAPBundle;

/// One special-offer popup: a bundle shown big, with a buy button and a close button. A buy takes one tap: the
/// popup closes, the Shop tab opens, and the purchase goes through the shop manager, which tests the bundle just
/// before paying; further taps are ignored until the popup shows again.
class SpecialOfferUI : public Component {
public:
    /// Where one product of the bundle shows: its picture, its description.
    struct RewardUI {
        Ref<Image> image;
        Ref<Label> description;
    };

    IAPBundle* bundle = nullptr;
    int priorityIndex = 0;
    float animationTime = 0.35f;
    Ref<Button> buyButton;
    Ref<Button> closeButtonMini;
    Ref<Image> background;
    Ref<Object> popupTrans;
    Ref<Label> titleTxt;
    Ref<Label> priceTxt;
    Ref<Image> priceIcon;
    /// Per product index of the bundle, the slots that show it.
    std::map<int, std::vector<RewardUI>> productRewDict;

    IAPBundle* Bundle() const { return bundle; }
    int PriorityIndex() const { return priorityIndex; }
    bool IsShown() const;

    void Setup();
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    void OnBuy();

    float _fadeMax = 0.64f;
    bool _bought = false;
    bool _setUp = false;
};

/// Shows at most one special offer a run, a second after the home shop is entered: the highest-priority offer that
/// can be bought and was not shown in the current round; when every one was, a new round starts. Offers wait for
/// the shop catalogue, and start on the launch after the tutorial. A scene singleton.
class SpecialOffersManager : public Component {
public:
    ~SpecialOffersManager() override;

    static void SubscribeOfferUI(SpecialOfferUI& offerUI);
    /// Tries to show an offer now; false when none may or can be shown.
    bool TryShowOffer();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnShopEnter();
    void SetupOffers();

    static inline SpecialOffersManager* _instance = nullptr;
    std::vector<Ref<SpecialOfferUI>> _specialOffers;
    bool _sessionPopupShown = false;
    bool _listening = false;
};

}  // namespace IAPSystem
