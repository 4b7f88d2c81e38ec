#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/localisation/localized_string.h"
#include "engine/localisation/localized_variable.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/popup/popup_module.h"

class Image;
class Label;
class LocalizedLabel;
class Object;
class Reward;
class TrophyRoadSettings;

/// A reward as popups show it: its picture and, under it, its amount ("x3") or name.
class RewardIconUI : public Component {
public:
    Ref<Image> icon;
    Ref<Label> amount;

    void Setup(const Reward& reward);
};

struct RewardConfig {
    std::shared_ptr<const Reward> Reward;
    /// A line under the reward, with its variables; none hides it.
    std::optional<LocalizedString> lStr;
    std::vector<LocalizedVariable> variables;
};

/// The reward a popup gives, with an optional line of text.
class RewardModule : public Component, public IPopupModule, public IPopupModuleOf<RewardConfig> {
public:
    Ref<Object> container;
    Ref<RewardIconUI> rewardIcon;
    Ref<LocalizedLabel> additionalTxt;

    void Init() override;
    void Setup(RewardConfig config) override;
    void Hide() override;

private:
    /// The reward on show, kept alive while its popup is up.
    std::shared_ptr<const Reward> _reward;
};

struct ChallengeMatchPreviewConfig {};

/// The challenge match's guaranteed reward, from the trophy road's settings.
class ChallengeMatchPreviewModule : public Component,
                                    public IPopupModule,
                                    public IPopupModuleOf<ChallengeMatchPreviewConfig> {
public:
    Ref<Object> container;
    Ref<RewardIconUI> rewardUI;

    void Init() override;
    void Setup(ChallengeMatchPreviewConfig config) override;
    void Hide() override;

private:
    const TrophyRoadSettings* _settings = nullptr;
};
