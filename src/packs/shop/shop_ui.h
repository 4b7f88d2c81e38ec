#pragma once

#include <functional>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/tab_bar/tab_ui.h"

class Button;
class Canvas;
class CardPackData;
class Currency;
class Label;
class LocalizedLabel;
class Object;

/// The Home tab's overlay in front of the shop: the buy button with the pack's price and the play button with the
/// next mini-game level. It glows the button the player should press: buy when Money covers the pack, else play.
/// The tab bar opens and closes it (it must wake first); it closes itself when the shop is left. It changes the save
/// only by the first-visit Money top-up. Listens to `ShopState::Instance`, which must wake first.
class ShopUI : public TabBarTool::TabUI {
public:
    static inline Event<> OnBuyButtonClick;
    static inline Event<> OnPlayButtonClick;
    static inline Event<const Currency&, int> OnCohorixMoneyChanged;
    /// The mini-games' challenge offer: whether one is due, and the video offer that plays it.
    static inline std::function<bool()> canDoChallengeLevel;
    static inline std::function<void()> challengeLevelOffer;
    static constexpr int FirstVisitMoney = 125;

    bool buttonsGlowDisabled = false;
    Ref<Button> buyButton;
    Ref<Button> playButton;
    Ref<Button> nextMatchButton;
    Ref<Object> buyGlow;
    Ref<Object> playGlow;
    Ref<Label> buyButtonText;
    Ref<LocalizedLabel> playTxt;
    /// Given the next level's number as its one variable.
    LocalizedString gameLevelString{"General", "shop-level"};

    Button* BuyButton() const { return buyButton.Get(); }
    Button* PlayButton() const { return playButton.Get(); }
    Button* NextMatchButton() const { return nextMatchButton.Get(); }
    bool CanBuy() const { return _canBuy; }

    TabBarTool::Tab GetTab() const override { return TabBarTool::Tab::Home; }
    void Open() override;
    void Close() override;
    void CheckButtonsAvailability();
    /// Bound to their buttons where the scene has them.
    void OnSettingsButtonClicked();
    void OnNextMatchButtonClicked();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnShopEnter();
    void OnPackSelected(CardPackData& pack);
    void OnCurrencyModified(const Currency& currency, int delta);
    void OnBuyButtonClicked();
    void OnPlayButtonClicked();
    void TopUpFirstVisit();

    bool _canBuy = false;
    CardPackData* _currentPackData = nullptr;
    Canvas* _canvas = nullptr;
};
