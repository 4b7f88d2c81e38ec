/*
 * Runs the offer of the next pack and its three ways out. `Show` puts up either the buy or the
 * video button. A purchase leads straight to `OpenGiftedPack`, while a video only sends a request,
 * whose result comes back through the ads listener to `OnRewardedVideo`. Going on without a pack
 * is left to `PostUnpackFlowHandler`. The buttons that leave the offer close the floating preview
 * as well as the panel.
 */
#include "packs/post_pack/get_next_pack_ui.h"

#include <string>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "packs/post_pack/pack_reward_ui.h"
#include "packs/post_pack/post_unpack_flow_handler.h"

namespace {

constexpr auto FreePack = Advertising::RewardedVideo::GetFreePack;

// Null when there is no pool or the pool has no such pack, so callers check. It is looked up anew
// on every use and not kept from `Show`.
CardPackData* CurrentProgressionPack() {
    const PackPool* pool = CollectionRules::Current().CurrentPackPool();
    return pool ? pool->progressionPack : nullptr;
}

void ClosePreview() {
    if (PackRewardUI* preview = PackRewardUI::Instance()) preview->CloseUI();
}

/// Writes the next pack as a gift and opens it at once: paid for or watched for, it did not come from the shop.
void OpenGiftedPack(CardPackData& pack) {
    // Set before `Unpack`, so the flag is already in place when the contents are written.
    RvSuperPack::SetCurrentPackIsGift(true);
    CollectionRules::Current().Unpack(&pack);
    if (GameStateManager::links.setupPackInstantly) GameStateManager::links.setupPackInstantly();
    GameStateManager::SetState(GameStateManager::links.unpackState, true);
}

}  // namespace

void GetNextPackUI::Awake() {
    _instance = this;
    // The button references must be assigned before `Awake` runs, as they are used unchecked.
    buyBtn->OnClick.Add(this, &GetNextPackUI::OnBuyButtonClicked);
    rvBtn->OnClick.Add(this, &GetNextPackUI::OnRewardedVideoButtonClicked);
    nextBtn->OnClick.Add(this, &GetNextPackUI::OnNextButtonClicked);
    // Adding, removing and requesting all use the same arguments, so the result finds this
    // listener and `OnDestroy` takes off the right one.
    Advertising::AdsManager::AddListener(Advertising::RewardedVideoId(FreePack, ""), this,
                                         &GetNextPackUI::OnRewardedVideo);
    GetObject().SetActive(false);
}

void GetNextPackUI::OnDestroy() {
    Advertising::AdsManager::RemoveListener(Advertising::RewardedVideoId(FreePack, ""), this);
    Release();
}

void GetNextPackUI::Release() {
    if (_instance == this) _instance = nullptr;
}

bool GetNextPackUI::IsShown() const { return GetObject().ActiveSelf(); }

void GetNextPackUI::Show(bool hasMoneyToBuyNext) {
    GetObject().SetActive(true);
    buyBtn->GetObject().SetActive(hasMoneyToBuyNext);
    rvBtn->GetObject().SetActive(!hasMoneyToBuyNext);
    nextBtn->GetObject().SetActive(true);
    if (!hasMoneyToBuyNext) {
        SDKEvents::RewardedVideoSuggested(FreePack);
        // The video offer ends here: it keeps its next button even for a pool's first packs, and
        // raises no Money event.
        return;
    }
    if (const CardPackData* pack = CurrentProgressionPack()) packPriceText->SetText(std::to_string(pack->price));
    OnGetNextPackWithMoneyUiShown.Raise();
    _buyWithMoneySuggested = true;
    // The first packs of a pool are not to be skipped.
    if (CollectionRules::Current().HitTimelineCounter() <= 1) nextBtn->GetObject().SetActive(false);
}

void GetNextPackUI::Hide() {
    GetObject().SetActive(false);
    // Reads the flag and clears it in one step, so each buy offer raises one hide event however
    // often `Hide` is called, and a video offer raises none.
    if (!std::exchange(_buyWithMoneySuggested, false)) return;
    OnGetNextPackWithMoneyUiHide.Raise();
}

void GetNextPackUI::OnBuyButtonClicked() {
    // Fetched before any Money is taken: without a pack the press changes nothing and the panel
    // stays up.
    CardPackData* pack = CurrentProgressionPack();
    if (!pack) return;
    CurrencyManager::ModifyCurrency<Money>(-pack->price, true);
    ClosePreview();
    Hide();
    OpenGiftedPack(*pack);
}

void GetNextPackUI::OnRewardedVideoButtonClicked() {
    Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    // With no ads manager there is nothing to watch, so the press counts as "next".
    if (!ads) return OnNextButtonClicked();
    ads->TryToShowRewardedAd(FreePack, "");
    ClosePreview();
    Hide();
}

void GetNextPackUI::OnRewardedVideo(bool success) {
    // A video that fails or is not finished moves the flow on just as "next" does.
    if (!success) return PostUnpackFlowHandler::GoToNextState();
    if (CardPackData* pack = CurrentProgressionPack()) OpenGiftedPack(*pack);
}

void GetNextPackUI::OnNextButtonClicked() {
    ClosePreview();
    Hide();
    PostUnpackFlowHandler::GoToNextState();
}
