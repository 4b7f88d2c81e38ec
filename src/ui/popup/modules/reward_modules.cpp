#include "ui/popup/modules/reward_modules.h"

#include "collection/rewards/reward.h"
#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "platform/log.h"

void RewardIconUI::Setup(const Reward& reward) {
    if (icon) {
        reward.AssignSprite(*icon);
        // A reward without a picture shows its name alone, not an empty frame.
        icon->SetEnabled(icon->sprite != nullptr);
    }
    if (!amount) return;
    // A single item reads by its name; several by their count.
    amount->SetText(reward.Amount() > 1 ? "x" + std::to_string(reward.Amount()) : reward.DisplayName().ToString());
}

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
