#pragma once

#include <memory>

#include "engine/localisation/localized_string.h"
#include "ui/popup/popup_requests_helper.h"

class Sprite;

/// The popups that hand over a reward, and the lost match.
namespace UI::Popup::Templates {

using Callback = PopupRequestsHelper::Callback;

class BuildUpdateRewardTemplate {
public:
    LocalizedString h1Text, h2Text, buttonText;

    void Request(std::shared_ptr<Reward> reward);
};

/// A reward, claimed from its popup. A currency reward with a video ready and no callback of the caller's offers
/// to double it by video, or to claim it plain; otherwise the popup confirms and runs the callback, or claims.
class RewardTemplate {
public:
    static constexpr std::string_view DoublePlacement = "DoubleReward";

    LocalizedString h1Text, h2Text, claimX2ButtonText, okText;

    void Request(std::shared_ptr<Reward> reward, Callback okCallback);
};

class MatchLoseTemplate {
public:
    LocalizedString h1Text, buttonText;
    const Sprite* image = nullptr;

    void Request(Callback callback);
};

}  // namespace UI::Popup::Templates

/// The lucky spin's card. With another card of its kind left and a video ready, the player may watch for a second
/// card: the won card then opens after the new one, and a video that does not pay out claims the won card alone.
/// Keeps the last card requested, so two requested before the first shows both show the second.
class LuckySpinCardRewardTemplate {
public:
    static constexpr std::string_view AnotherCardPlacement = "LuckySpinAnotherCard";

    LocalizedString h1Text, h2Text, additionalTxt, claimAnotherBtnTxt, okText;

    void Request(std::shared_ptr<LuckySpinCardReward> cardRew);
    void ShowRewardedVideo();

private:
    void OnRewardedVideoToGetAnotherCard(const std::shared_ptr<LuckySpinCardReward>& won, bool success);

    std::shared_ptr<LuckySpinCardReward> _luckyCardReward;
};
