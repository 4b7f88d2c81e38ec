/*
 * Queues the popups that hand out a reward, and the one for a lost match. Builders share the
 * reward by pointer, so it lives as long as a queued request or a button callback needs it.
 * Nothing is claimed when a popup appears, only after a button press, and turning down an offered
 * video still claims the reward. Whether to offer a video is settled in Request and captured, so a
 * rebuilt popup shows the same buttons.
 */
#include "ui/popup/templates/reward_templates.h"

#include "collection/rewards/reward_kinds.h"
#include "core/l10n/l10n.h"
#include "ui/popup/modules/reward_modules.h"
#include "ui/popup/popup_ui.h"
#include "ui/popup/templates/template_steps.h"

namespace UI::Popup::Templates {

using namespace Steps;

namespace {

// No extra line and no variables for it; the lucky spin popup fills in these two itself.
void ShowReward(PopupUI& window, std::shared_ptr<const Reward> reward) {
    window.With<RewardModule, RewardConfig>(RewardConfig{std::move(reward), std::nullopt, {}});
}

}  // namespace

void BuildUpdateRewardTemplate::Request(std::shared_ptr<Reward> reward) {
    PopupUI::AddRequest(PopupPriority::NewSetUnlocked, [this, reward](PopupUI& window) {
        H1(window, h1Text);
        H2(window, h2Text);
        ShowReward(window, reward);
        Confirm(window, buttonText, [reward] { ClaimUnlessOpening(*reward); });
        window.Show();
    });
}

void RewardTemplate::Request(std::shared_ptr<Reward> reward, Callback okCallback) {
    // A caller that goes on through its callback gets the plain popup: the doubling path could not call it back.
    const bool suggestRewardedVideo = !okCallback && dynamic_cast<CurrencyReward*>(reward.get()) && VideoReady();
    PopupUI::AddRequest(PopupPriority::None, [this, reward, okCallback, suggestRewardedVideo](PopupUI& window) {
        H1(window, h1Text);
        H2(window, h2Text);
        ShowReward(window, reward);
        if (suggestRewardedVideo) {
            Suggest(DoublePlacement);
            Confirm(
                window, claimX2ButtonText,
                [reward] {
                    // The hook is read when the button is pressed; without one the video gets an
                    // empty key.
                    const auto& keyOf = PopupRequestsHelper::links.doubleRewardKey;
                    Video(DoublePlacement, keyOf ? keyOf(*reward) : std::string());
                },
                true);
            NoThanks(window, [reward] { ClaimUnlessOpening(*reward); }, 0);
        } else {
            // A callback replaces the claim: the popup then gives nothing itself and leaves the
            // reward to the caller.
            Confirm(window, okText, [reward, okCallback] {
                if (okCallback)
                    okCallback();
                else
                    ClaimUnlessOpening(*reward);
            });
        }
        window.Show();
    });
}

void MatchLoseTemplate::Request(Callback callback) {
    PopupUI::AddRequest(PopupPriority::None, [this, callback](PopupUI& window) {
        // A loss wears the sober purple, not the green of the popups that pay.
        H1(window, h1Text, Colour::Purple);
        // The picture is optional; skipping the step leaves that module without a setup for this
        // popup.
        if (image) Steps::Image(window, image);
        Confirm(window, buttonText, callback);
        window.Show();
    });
}

}  // namespace UI::Popup::Templates

using namespace UI::Popup::Steps;

void LuckySpinCardRewardTemplate::Request(std::shared_ptr<LuckySpinCardReward> cardRew) {
    // Kept as a member because ShowRewardedVideo reads it once the button is pressed.
    _luckyCardReward = std::move(cardRew);
    const bool suggestRewardedVideo = _luckyCardReward && _luckyCardReward->IsAvailable() && VideoReady();
    PopupUI::AddRequest(PopupPriority::None, [this, suggestRewardedVideo](PopupUI& window) {
        // The claiming callbacks below capture this copy, so they keep the card alive on their
        // own.
        const std::shared_ptr<LuckySpinCardReward> won = _luckyCardReward;
        H1(window, h1Text);
        H2(window, h2Text);
        RewardConfig reward{won, std::nullopt, {}};
        if (suggestRewardedVideo) {
            // The extra line names the won card and is set only along with the video offer.
            reward.lStr = additionalTxt;
            reward.variables = {L10n::String(won->DisplayName().ToString())};
        }
        window.With<RewardModule, RewardConfig>(std::move(reward));
        if (suggestRewardedVideo) {
            Suggest(AnotherCardPlacement);
            Confirm(window, claimAnotherBtnTxt, [this] { ShowRewardedVideo(); }, true);
            NoThanks(window, [won] { ClaimUnlessOpening(*won); }, 0);
        } else {
            Confirm(window, okText, [won] { ClaimUnlessOpening(*won); });
        }
        window.Show();
    });
}

void LuckySpinCardRewardTemplate::ShowRewardedVideo() {
    const std::shared_ptr<LuckySpinCardReward> won = _luckyCardReward;
    if (!won) return;
    // The listener is registered before the video starts, so that its outcome cannot arrive
    // unheard.
    if (const auto& listen = UI::Popup::PopupRequestsHelper::links.onNextRewardedOutcome)
        listen(AnotherCardPlacement, [this, won](bool success) { OnRewardedVideoToGetAnotherCard(won, success); });
    Video(AnotherCardPlacement);
}

void LuckySpinCardRewardTemplate::OnRewardedVideoToGetAnotherCard(const std::shared_ptr<LuckySpinCardReward>& won,
                                                                  bool success) {
    // A failed video falls back to the plain claim, which leaves the player with the one won card;
    // success gives two, the won one queued and another of the same card type.
    if (!success) {
        won->Claim();
        return;
    }
    // Only a paid-out video queues the won card behind the new one; otherwise it would be given twice.
    won->EnqueueCard();
    LuckySpinCardReward another(won->LuckyCardType());
    another.Apply();
    another.Claim();
}
