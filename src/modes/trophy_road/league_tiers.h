#pragma once

#include <memory>

#include "collection/rewards/reward.h"
#include "modes/trophy_road/league_tier.h"

namespace GameEvents {
class GameEventData;
class TRTournamentEventData;
class TRChallengeLevelEventData;
}  // namespace GameEvents

namespace TrophyRoad {

/// A tier that grants its reward when it unlocks, and completes there and then. Its popup with the double-by-video
/// offer follows 2.5 s later.
class GiveRewardTier final : public TrophyRoadLeagueTier {
public:
    /// Null when none is authored.
    const ::Reward* Reward() const { return reward.get(); }
    /// A pack shows what it holds; any other reward shows the trophies it waits for.
    void OnClick() override;
    void OnUnlock(Component& context) override;
    void Fields(Archive& archive) override;

private:
    std::unique_ptr<::Reward> reward;
};

/// A tier that unlocks a tournament event; it completes when that event does.
class TournamentTier final : public TrophyRoadLeagueTier {
public:
    /// Below its trophies the lock popup; at or above them the battle tab's events.
    void OnClick() override;
    void OnUnlock(Component& context) override;
    GameEvents::TRTournamentEventData* TournamentEvent() const { return tournamentEvent; }
    /// The reward of the event's tournament's last match; null without one.
    const ::Reward* BestReward() const;
    void Fields(Archive& archive) override;

private:
    GameEvents::TRTournamentEventData* tournamentEvent = nullptr;
};

/// A tier that unlocks a challenge-level event; it completes when that event does.
class ChallengeLevelTier final : public TrophyRoadLeagueTier {
public:
    /// Below its trophies the lock popup; at or above them the battle tab's events.
    void OnClick() override;
    void OnUnlock(Component& context) override;
    GameEvents::TRChallengeLevelEventData* ChallengeLevelEvent() const { return challengeLevelEvent; }
    void Fields(Archive& archive) override;

private:
    GameEvents::TRChallengeLevelEventData* challengeLevelEvent = nullptr;
};

/// The live event a tier opens, for the two kinds that open one; null for a reward tier or an event left unset.
GameEvents::GameEventData* CarriedEvent(const TrophyRoadLeagueTier& tier);
/// Whether the tier is of a kind that opens a live event, whether or not its event is set.
bool CarriesAnEvent(const TrophyRoadLeagueTier& tier);

}  // namespace TrophyRoad
