#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/tab_bar/tab.h"

class Button;
class Image;
class Label;
class LocalizedLabel;
class Object;

namespace TrophyRoad::UI {

class PopupMessageUI;
class TrophyRoadUI;

/// The road's challenge-match button: shown from `trophiesToUnlockChallenge` trophies on, refreshed on every tab
/// change. The first challenge is free; later ones cost `amountToPlay` of `currencyToPlay`, shown in red and leading
/// to the shop's gems when the player cannot pay. A match bought and not yet played shows as bought and reopens the
/// pre-match screen without a second payment.
class ChallengeMatchUI : public Component {
public:
    Ref<Button> challengeButton;
    Ref<Object> payObj, boughtObj;
    Ref<Image> currencyIcon;
    Ref<LocalizedLabel> currencyAmountTxt;
    Ref<PopupMessageUI> popupMessage;
    Ref<TrophyRoadUI> trophyRoad;
    LocalizedString notEnoughCurrencyLStr{"TrophyRoad", "challenge-not-enough"};
    LocalizedString freeLStr{"TrophyRoad", "challenge-free"};

    /// Shows the button and its price as the save and the balance stand.
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabSelected(TabBarTool::Tab tab);
    void InitializeButton(bool show, bool available);
    void ShowBanner();
    void BuyMatch();
    void EnterMatch();
    void NotEnoughCurrency();
};

}  // namespace TrophyRoad::UI
