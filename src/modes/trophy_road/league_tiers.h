#pragma once

#include <memory>

#include "collection/rewards/reward.h"
#include "modes/trophy_road/league_tier.h"

namespace GameEvents {
class TRTournamentEventData;
class TRChallengeLevelEventData;
}  // namespace GameEvents

namespace TrophyRoad {

/// A tier that grants its reward when it unlocks.
class GiveRewardTier final : public TrophyRoadLeagueTier {
public:
    /// Null when none is authored.
    const ::Reward* Reward() const { return reward.get(); }
    void Fields(Archive& archive) override;

private:
    std::unique_ptr<::Reward> reward;
};

/// A tier that unlocks a tournament event.
class TournamentTier final : public TrophyRoadLeagueTier {
public:
    GameEvents::TRTournamentEventData* TournamentEvent() const { return tournamentEvent; }
    /// The reward of the event's tournament's last match; null without one.
    const ::Reward* BestReward() const;
    void Fields(Archive& archive) override;

private:
    GameEvents::TRTournamentEventData* tournamentEvent = nullptr;
};

/// A tier that unlocks a challenge-level event.
class ChallengeLevelTier final : public TrophyRoadLeagueTier {
public:
    GameEvents::TRChallengeLevelEventData* ChallengeLevelEvent() const { return challengeLevelEvent; }
    void Fields(Archive& archive) override;

private:
    GameEvents::TRChallengeLevelEventData* challengeLevelEvent = nullptr;
};

}  // namespace TrophyRoad
