/*
 * Keeps the challenge button in step with the save and the currency balance. Refresh works out
 * whether the button shows and whether the match can be had, and InitializeButton turns that into
 * a look and a single click handler. A click then enters a match already bought, opens the
 * purchase banner, or explains that the currency falls short. A purchase goes through BuyMatch,
 * which refreshes the button again.
 */
#include "modes/trophy_road/ui/challenge_match_ui.h"

#include "collection/currencies/currency.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "liveops/shop/ui/iap_shop_ui.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "modes/trophy_road/ui/popup_message_ui.h"
#include "modes/trophy_road/ui/trophy_road_ui.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/tab_bar/tab_bar.h"

namespace TrophyRoad::UI {

namespace {

constexpr glm::vec4 White{1, 1, 1, 1}, Red{1, 0, 0, 1};

TrophyRoadSave& Save() { return SaveLoadManager::Instance().trophyRoadSave; }

}  // namespace

void ChallengeMatchUI::Awake() {
    // Stays hidden until the first Refresh has compared the trophies with the threshold.
    if (challengeButton) challengeButton->GetObject().SetActive(false);
    TabBarTool::TabBar::OnTabSelected.Add(this, &ChallengeMatchUI::OnTabSelected);
}

void ChallengeMatchUI::OnDestroy() { TabBarTool::TabBar::OnTabSelected.RemoveAll(this); }

void ChallengeMatchUI::OnTabSelected(TabBarTool::Tab) { Refresh(); }

void ChallengeMatchUI::Refresh() {
    const TrophyRoadSettings& settings = TrophyRoadSettings::Current();
    const TrophyRoadSave& save = Save();
    const bool show = save.GetTrophies() >= settings.trophiesToUnlockChallenge;
    // The first match counts as available whatever the balance. After it, both a configured
    // currency and enough of it are needed, so a missing currency makes the match unavailable, not
    // free.
    const bool available = !save.FirstChallengeMatchDone() ||
                           (settings.currencyToPlay && SaveLoadManager::Instance().playerSave.HasCurrency(
                                                           *settings.currencyToPlay, settings.amountToPlay));
    InitializeButton(show, available);
}

void ChallengeMatchUI::InitializeButton(bool show, bool available) {
    if (!challengeButton) return;
    challengeButton->GetObject().SetActive(show);
    // Refresh runs many times, so the previous handler is dropped before one is added; otherwise a
    // click would run every handler gathered so far, including those for an outdated state.
    challengeButton->OnClick.RemoveAll(this);
    const TrophyRoadSave& save = Save();
    const bool bought = save.ChallengeMatchBought();
    if (boughtObj) boughtObj->SetActive(bought);
    if (payObj) payObj->SetActive(!bought);
    // A bought match skips the price and the balance: `available` may be false here, since the
    // currency is already spent, and the button still has to lead into the match.
    if (bought) {
        challengeButton->OnClick.Add(this, &ChallengeMatchUI::EnterMatch);
        return;
    }
    const TrophyRoadSettings& settings = TrophyRoadSettings::Current();
    const bool priced = save.FirstChallengeMatchDone();
    if (currencyIcon) {
        currencyIcon->GetObject().SetActive(priced);
        if (settings.currencyToPlay)
            if (const Sprite* sprite = SpriteLoader::GetCachedSprite(settings.currencyToPlay->Icon))
                currencyIcon->sprite = sprite;
    }
    if (currencyAmountTxt) {
        if (priced)
            currencyAmountTxt->SetText(std::to_string(settings.amountToPlay));
        else
            currencyAmountTxt->SetText(freeLStr);
        // Red can appear only on a price, as the free match is always available.
        if (Label* label = currencyAmountTxt->GetObject().Get<Label>()) label->color = available ? White : Red;
    }
    if (available)
        challengeButton->OnClick.Add(this, &ChallengeMatchUI::ShowBanner);
    else
        challengeButton->OnClick.Add(this, &ChallengeMatchUI::NotEnoughCurrency);
}

void ChallengeMatchUI::ShowBanner() {
    ::UI::Popup::PopupRequestsHelper::ChallengeMatch(Save().FirstChallengeMatchDone(), [this] { BuyMatch(); });
}

void ChallengeMatchUI::BuyMatch() {
    // The first challenge match is on the house.
    TrophyRoadSave& save = Save();
    // Read before the flag is set on the next line: afterwards the save would report the first
    // match as done and the manager would be told to charge for it.
    const bool free = !save.FirstChallengeMatchDone();
    if (free) save.SetFirstChallengeMatchDone(true);
    if (TrophyRoadManager* manager = TrophyRoadManager::Instance()) manager->BuyChallengeMatch(free);
    Refresh();
}

void ChallengeMatchUI::EnterMatch() {
    if (trophyRoad) trophyRoad->OnPlayButtonClicked(true);
}

void ChallengeMatchUI::NotEnoughCurrency() {
    if (!popupMessage) return;
    const Currency* currency = TrophyRoadSettings::Current().currencyToPlay;
    // Works on a copy, so the currency name is added to this message and the member stays a bare
    // template for the next time.
    LocalizedString message = notEnoughCurrencyLStr;
    if (currency) L10n::AddVariables(message, {currency->DisplayName});
    // The banner leads to where the price can be earned: the shop, at its gems.
    popupMessage->Show(message, [] {
        if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::Shop);
        IAPSystem::UI::IAPShopUI::OpenTab(IAPSystem::UI::IAPShopUI::Section::Gems);
    });
}

}  // namespace TrophyRoad::UI
