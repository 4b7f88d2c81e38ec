/*
 * Fills one reward cell, switches its marks and builds its entrance tween. Setup sets whether the
 * separator object is active and Animation branches on that state, so Setup has to come first.
 */
#include "liveops/live_events/ui/tournament_reward_cell.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "ui/rewards/reward_icon_ui.h"

namespace GameEvents::UI {

void TournamentRewardCell::Setup(const Reward& reward, bool separatorActive) {
    rewardIcon->Setup(reward);
    separatorImage->GetObject().SetActive(separatorActive);
    GetObject().SetActive(true);
}

void TournamentRewardCell::Refresh(bool completed, bool current) {
    completedMark->SetActive(completed);
    outline->SetActive(current);
}

Sequence TournamentRewardCell::Animation() {
    contentGroup->alpha = 0;
    Sequence sequence = Tweens::NewSequence();
    // With a separator the pop waits for the line to fill, so the default entrance lasts 0.3 + 0.5
    // = 0.8 seconds; without one the pop starts at once and lasts 0.5.
    if (separatorImage->GetObject().ActiveSelf()) {
        separatorImage->SetFillAmount(0);
        sequence.Append(Tweens::FillAmount(*separatorImage, 1.f, fillAnimDuration).Ease(Ease::InOutSine));
    }
    sequence.Append(Tweens::Fade(*contentGroup, 1.f, punchAnimDuration));
    sequence.Join(
        Tweens::PunchScale(content->transform, {punchAnimScale, punchAnimScale, 0}, punchAnimDuration, 1, 0.1f));
    return sequence;
}

}  // namespace GameEvents::UI
