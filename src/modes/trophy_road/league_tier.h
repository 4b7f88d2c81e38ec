#pragma once

#include <string>

#include "engine/data/archive.h"

class Component;

namespace TrophyRoad {

class TrophyRoadLeagueData;

/// A milestone of a league at an absolute trophy count, authored inline in its league's list. Its `guid` keys it in
/// the trophy-road save; its league is set by the league's `Init` at start-up and is null before that. A kind says
/// what a tap on its view does and what unlocking it does; a tier completed in the save ignores taps.
class TrophyRoadLeagueTier : public Serializable {
public:
    /// 32 lower-case hexadecimal digits.
    std::string guid;
    int trophiesRequired = 0;

    TrophyRoadLeagueData* League() const { return _league; }
    bool CanUnlock(int playerTrophies) const { return playerTrophies >= trophiesRequired; }
    void Init(TrophyRoadLeagueData& league) { _league = &league; }
    /// Gives the tier a fresh random guid.
    void AutoGenerateGuid();

    /// The player tapped the tier's view on the road.
    virtual void OnClick() = 0;
    /// The tier has just been unlocked in the save; `context` hosts its delayed steps (the road's manager).
    virtual void OnUnlock(Component& context) = 0;

    void Fields(Archive& archive) override;

private:
    TrophyRoadLeagueData* _league = nullptr;
};

}  // namespace TrophyRoad
