#pragma once

#include <string>

#include "engine/data/archive.h"

namespace TrophyRoad {

class TrophyRoadLeagueData;

/// A milestone of a league at an absolute trophy count, authored inline in its league's list. Its `guid` keys it in
/// the trophy-road save; its league is set by the league's `Init` at start-up and is null before that.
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

    void Fields(Archive& archive) override;

private:
    TrophyRoadLeagueData* _league = nullptr;
};

}  // namespace TrophyRoad
