#pragma once

#include "liveops/live_events/ui/event_cell_base.h"

class GameSettings;

namespace GameEvents {
class ChallengeLevelEventData;
}

namespace GameEvents::UI {

/// The cell of a challenge-level event: its mini-game's challenge title and picture, the event's reward, and a main
/// button that plays the level.
class ChallengeCell final : public EventCellBase {
public:
    /// Authored, and shown by nothing.
    Ref<LocalizedLabel> descriptionText;

    void Setup(GameEventsUI& screen, GameEventData& event) override;

protected:
    void OnClick() override;
    Sequence AfterRevealAnimation() override;

private:
    ChallengeLevelEventData* _challengeEvent = nullptr;
    const GameSettings* _settings = nullptr;
};

}  // namespace GameEvents::UI
