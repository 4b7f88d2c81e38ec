/*
 * Shows the buy button, binds it to one of three actions and waits for the save to report a run. A
 * tap buys for free, buys at the price or shows the message that the balance is short; none of
 * these ends the panel directly. UpdateModule watches Bought instead, so the panel closes
 * whichever way the run was bought.
 */
#include "modes/ascension/ui/buy_module.h"

#include <string>

#include "collection/currencies/currency.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/ascension_save.h"
#include "core/saves/sections/player_save.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/ascension_settings.h"

namespace Ascension::UI {

namespace {

constexpr glm::vec4 Affordable{1, 1, 1, 1}, TooDear{1, 0, 0, 1};

void Buy(bool free) {
    if (AscensionManager* manager = AscensionManager::Instance()) manager->BuyNewGame(free);
}

}  // namespace

Routine BuyModule::UpdateModule() {
    // The panel's routine may be stopped and started again, so old handlers go first, or one tap
    // would run several.
    buyBtn->OnClick.RemoveAll(this);
    if (ascensionSave->Bought()) {
        SetActive(false);
        co_return;
    }
    SetActive(true);
    buyBtn->SetInteractable(true);
    // ExitAnimation leaves both groups at alpha 0, so they are brought back for the next sale.
    if (chestImg) chestImg->alpha = 1;
    if (buyBtnCg) buyBtnCg->alpha = 1;
    if (ascensionSave->FirstPurchaseDone()) {
        const Currency* currency = settings->GetCurrency();
        if (currencyImg) {
            currencyImg->GetObject().SetActive(true);
            if (currency) currencyImg->sprite = Sprite::Load(currency->Icon.path);
        }
        currencyTxt->SetText(std::to_string(settings->CurrencyAmount()));
        // A missing currency counts as too dear, so the button then only shows the message.
        const bool affordable = currency && playerSave->HasCurrency(*currency, settings->CurrencyAmount());
        currencyTxt->TextLabel().color = affordable ? Affordable : TooDear;
        if (affordable)
            buyBtn->OnClick.Add(this, [] { Buy(false); });
        else
            buyBtn->OnClick.Add(this, [this] { ascensionUI->ShowMessage(notEnoughCurrencyLstr); });
    } else {
        buyBtn->OnClick.Add(this, [] { Buy(true); });
        if (currencyImg) currencyImg->GetObject().SetActive(false);
        currencyTxt->TextLabel().color = Affordable;
        currencyTxt->SetText(freeLStr);
    }
    co_await Wait::Until([this] { return ascensionSave->Bought(); });
    buyBtn->SetInteractable(false);
    co_await ExitAnimation();
    SetActive(false);
}

// The fades run in turn: 1 second for the chest, then 0.3 for the button.
Routine BuyModule::ExitAnimation() {
    Sequence exit = Tweens::NewSequence();
    if (chestImg) exit.Append(Tweens::Fade(*chestImg, 0, 1));
    if (buyBtnCg) exit.Append(Tweens::Fade(*buyBtnCg, 0, 0.3f));
    co_await Wait::For(exit);
}

}  // namespace Ascension::UI
