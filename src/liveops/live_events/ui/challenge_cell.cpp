/*
 * Fills an event cell with a challenge level's title, reward and mini-game artwork, and starts the
 * level on a click. The base cell handles revealing and completion.
 */
#include "liveops/live_events/ui/challenge_cell.h"

#include "collection/rewards/reward.h"
#include "core/design/game_design.h"
#include "core/l10n/localized_label.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/game_events_manager.h"
#include "ui/rewards/reward_icon_ui.h"

namespace GameEvents::UI {

void ChallengeCell::Setup(GameEventsUI& screen, GameEventData& event) {
    EventCellBase::Setup(screen, event);
    // An event of another kind leaves this null: the base setup still applies, and clicks do
    // nothing.
    _challengeEvent = dynamic_cast<ChallengeLevelEventData*>(&event);
    _settings = _challengeEvent ? GameDesign::GetSettings(_challengeEvent->Game()) : nullptr;
    if (!_challengeEvent) return;
    titleText->SetText(_challengeEvent->DisplayName());
    if (_challengeEvent->reward) bestRewardIcon->Setup(*_challengeEvent->reward);
    if (!_settings) return;
    // With no path, or a picture that fails to load, the cell keeps the sprite it already has.
    if (!_settings->challengeLevelImage.empty())
        if (const Sprite* picture = Sprite::Load(_settings->challengeLevelImage)) backgroundImage->sprite = picture;
    backgroundOverlay->color = _settings->trophyRoadGlowColor;
}

void ChallengeCell::OnClick() {
    if (_challengeEvent) GameEventsManager::StartChallengeLevel(*_challengeEvent);
}

// Adds nothing, so the cover is removed as soon as the reveal fades end.
Sequence ChallengeCell::AfterRevealAnimation() { return Tweens::NewSequence(); }

}  // namespace GameEvents::UI
