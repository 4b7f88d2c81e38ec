#pragma once

#include <memory>

#include "collection/rewards/reward.h"
#include "modes/trophy_road/league_tier.h"

class Asset;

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

/// A tier that unlocks a tournament event. The event is kept as the authored object it names; the live-events
/// classes narrow it to their tournament event.
class TournamentTier final : public TrophyRoadLeagueTier {
public:
    Asset* TournamentEvent() const { return tournamentEvent; }
    void Fields(Archive& archive) override;

private:
    Asset* tournamentEvent = nullptr;
};

/// A tier that unlocks a challenge-level event, kept as the authored object it names.
class ChallengeLevelTier final : public TrophyRoadLeagueTier {
public:
    Asset* ChallengeLevelEvent() const { return challengeLevelEvent; }
    void Fields(Archive& archive) override;

private:
    Asset* challengeLevelEvent = nullptr;
};

}  // namespace TrophyRoad
