#pragma once

#include <string_view>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class LocalizedLabel;
class Object;

namespace TrophyRoad {
class TrophyRoadLeagueTier;
}

namespace TrophyRoad::UI {

class RewardIconUI;

/// A tier's view on the road: its first button taps the tier, a completed tier shows its overlay and ignores taps.
/// A kind shows what its tier holds. `Initialize` runs once, `Refresh` on every opening and trophy change.
class LeagueTierUI : public Component {
public:
    Ref<Object> completedOverlay;
    /// The trophies the tier waits for.
    Ref<Label> trophiesText;

    virtual void Initialize(TrophyRoadLeagueTier& tier);
    virtual void Refresh(bool completed);

    TrophyRoadLeagueTier* Data() const { return _tier; }
    /// Its world height, where the bar puts its mark.
    float Y() const;
    virtual std::string_view KindName() const = 0;

protected:
    TrophyRoadLeagueTier* _tier = nullptr;
    Ref<Button> _button;
};

/// A reward tier: the reward, dimmed once paid; the next tier to unlock stands out from the others.
class GiveRewardTierUI final : public LeagueTierUI {
public:
    Ref<RewardIconUI> rewardIcon;
    Ref<LocalizedLabel> rewardText;
    Ref<CanvasGroup> rewardCanvasGroup;
    Ref<Object> genericTierUI, nextTierUI;

    void Initialize(TrophyRoadLeagueTier& tier) override;
    void Refresh(bool completed) override;
    std::string_view KindName() const override { return "GiveRewardTier"; }
};

/// A tournament tier: the tournament's picture and glow, and its best prize.
class TournamentTierUI final : public LeagueTierUI {
public:
    Ref<RewardIconUI> rewardIcon;
    Ref<Image> backgroundImage, glowImage;
    Ref<LocalizedLabel> titleText;

    void Initialize(TrophyRoadLeagueTier& tier) override;
    std::string_view KindName() const override { return "TournamentTier"; }
};

/// A challenge-level tier: the mini-game's challenge picture, glow and title, and the event's reward.
class ChallengeLevelTierUI final : public LeagueTierUI {
public:
    Ref<LocalizedLabel> titleText;
    Ref<Image> backgroundImage, glowImage;
    Ref<RewardIconUI> rewardIcon;
    LocalizedString challengeLevelTierString{"TrophyRoad", "challenge-tier"};

    void Initialize(TrophyRoadLeagueTier& tier) override;
    std::string_view KindName() const override { return "ChallengeLevelTier"; }
};

/// The first tier of the road, over all leagues in order, not yet unlocked in the save; null when all are.
const TrophyRoadLeagueTier* NextTierToUnlock();

}  // namespace TrophyRoad::UI
