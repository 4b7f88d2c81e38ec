/*
 * Runs the level-up popup: it shows the reward, offers a rewarded video when one is available, and
 * reports through a callback whether the video was seen. Awake registers for the ad's result and
 * hides the object; OnLevelUp stores the reward and callback and fades the popup in; Hide fades it
 * out, runs the callback and deactivates it. The _hiding flag stays set from Hide until the next
 * OnLevelUp and shuts out presses and ad results in between.
 */
#include "ui/level/level_up_ui.h"

#include <string>
#include <utility>

#include "collection/currencies/currency_manager.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/analytics/sdk_events.h"

using Advertising::AdsManager;
using Advertising::RewardedVideo;

void LevelUpUI::Awake() {
    _instance = this;
    // Read once, before any fade changes it, because OnLevelUp fades back to this value.
    if (backdropImage) _backdropAlpha = backdropImage->color.a;
    GetObject().SetActive(false);
    AdsManager::AddListener(RewardedVideo::LevelUp, "", this, [this](bool success) { OnRewardedVideo(success); });
}

void LevelUpUI::OnDestroy() {
    AdsManager::RemoveListener({RewardedVideo::LevelUp, ""}, this);
    // Another popup may have taken the slot since, and its pointer must stay.
    if (_instance == this) _instance = nullptr;
}

void LevelUpUI::OnLevelUp(LevelReward reward, int level, std::function<void(bool)> callback) {
    _callback = std::move(callback);
    _reward = reward;
    _hiding = false;
    if (itemIcon && reward.currency)
        if (const Sprite* sprite = SpriteLoader::GetCachedSprite(reward.currency->MultipleIcon))
            itemIcon->sprite = sprite;
    if (itemText) itemText->SetText(std::to_string(reward.amount));
    // The number shown is one above the argument: a level of 4 reads "5".
    if (levelTxt) levelTxt->SetText(std::to_string(level + 1));

    GetObject().SetActive(true);
    const AdsManager* ads = AdsManager::Instance();
    // No ads manager counts as no video, so the default layout is shown.
    const bool rewarded = ads && ads->RewardedAvailable();
    if (defaultUI) defaultUI->SetActive(!rewarded);
    if (rewardedVideoUI) rewardedVideoUI->SetActive(rewarded);
    if (rewarded) SDKEvents::RewardedVideoSuggested(RewardedVideo::LevelUp);

    if (backdropImage) Tweens::Fade(*backdropImage, _backdropAlpha, 0.3f).From(0.f);
    if (!canvasGroup) return;
    // Stops a fade still running from the last showing, so that it does not work against the new
    // one.
    Tweens::Kill(canvasGroup->GetObject());
    Tweens::Fade(*canvasGroup, 1, 0.5f).From(0.f);
    Transform& panel = canvasGroup->GetTransform();
    // A punch stopped midway can leave the panel off its size; the new one has to start from 1.
    panel.SetLocalScale(glm::vec3(1));
    Tweens::PunchScale(panel, glm::vec3(0.2f), 0.5f, 4, 1);
}

void LevelUpUI::OnRewardedVideoButtonClicked() {
    if (_hiding) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->TryToShowRewardedAd(RewardedVideo::LevelUp, "");
}

void LevelUpUI::OnRewardedVideo(bool success) {
    // The listener stays registered while the popup is hidden, so a result that comes late, or a
    // second one during the fade, is dropped here and grants nothing.
    if (!GetObject().ActiveSelf() || _hiding) return;
    if (success && _reward.currency) {
        CurrencyManager::ModifyCurrency(*_reward.currency, _reward.amount);
        CurrencyManager::ModifyCurrencyParticles(*_reward.currency, _reward.amount, 1, std::nullopt, 0.1f);
    }
    // A failed video closes the popup too; the callback then gets false.
    Hide(success);
}

void LevelUpUI::Hide(bool rvSeen) {
    // A second press while the popup fades must not run the callback again.
    if (_hiding) return;
    _hiding = true;
    if (backdropImage) Tweens::Fade(*backdropImage, 0, 0.3f);
    auto close = [this, rvSeen] {
        // The callback is taken out of the member before it runs, so it cannot run twice; an empty
        // one is skipped.
        if (auto callback = std::exchange(_callback, {})) callback(rvSeen);
        GetObject().SetActive(false);
    };
    // With no canvas group there is no fade to wait for, so the callback runs at once instead of
    // after 0.3 seconds.
    if (!canvasGroup) return close();
    Tweens::Kill(canvasGroup->GetObject());
    Tweens::Fade(*canvasGroup, 0, 0.3f).OnComplete(close);
}
