#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class Image;
class Object;
class Reward;
namespace TrophyRoad::UI {
class RewardIconUI;
}

namespace GameEvents::UI {

/// The small view of one tournament match's reward in its cell's row: a separator line from the match before, the
/// reward, a tick once the match is won and an outline while it is the next match.
class TournamentRewardCell final : public Component {
public:
    Ref<Image> separatorImage;
    Ref<Object> completedMark;
    Ref<Object> outline;
    Ref<TrophyRoad::UI::RewardIconUI> rewardIcon;
    Ref<Object> content;
    Ref<CanvasGroup> contentGroup;
    float punchAnimScale = 0.8f;
    float punchAnimDuration = 0.5f;
    float fillAnimDuration = 0.3f;

    void Setup(const Reward& reward, bool separatorActive);
    void Refresh(bool completed, bool current);
    /// Draws the separator in, then pops the reward in.
    Sequence Animation();
};

}  // namespace GameEvents::UI
