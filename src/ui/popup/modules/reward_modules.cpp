#include "ui/popup/modules/reward_modules.h"

#include "collection/rewards/reward.h"
#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "platform/log.h"
#include "ui/rewards/reward_icon_ui.h"

void RewardModule::Init() { additionalTxt->GetObject().SetActive(false); }

void RewardModule::Setup(RewardConfig config) {
    container->SetActive(true);
    _reward = std::move(config.Reward);
    const bool withLine = config.lStr.has_value();
    additionalTxt->GetObject().SetActive(withLine);
    if (withLine) additionalTxt->SetText(*config.lStr, config.variables);
    if (_reward) rewardIcon->Setup(*_reward);
}

void RewardModule::Hide() {
    additionalTxt->GetObject().SetActive(false);
    container->SetActive(false);
    _reward.reset();
}

void ChallengeMatchPreviewModule::Init() { _settings = GameDesign::TrophyRoad<TrophyRoadSettings>(); }

void ChallengeMatchPreviewModule::Setup(ChallengeMatchPreviewConfig) {
    if (!_settings || !_settings->guaranteedReward) {
        Log::Warning("ChallengeMatchPreviewModule: the trophy road has no guaranteed reward");
        return;
    }
    rewardUI->Setup(*_settings->guaranteedReward);
    container->SetActive(true);
}

void ChallengeMatchPreviewModule::Hide() { container->SetActive(false); }
