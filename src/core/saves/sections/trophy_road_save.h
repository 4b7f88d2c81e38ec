#pragma once

#include <string>

#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

namespace TrophyRoad {
class TrophyRoadLeagueData;
}

/// The trophy road's section ("TrophyRoad.dat"): unlocked leagues and tiers, pending trophies, match counters and
/// streaks, the easy-battle allowance, the super-pack video counters and the challenge-match flags. The trophy
/// balance itself is a currency of the player section. One migration step, linked by the trophy road.
class TrophyRoadSave final : public SaveData {
public:
    struct TierSave {
        bool completed = false;
        void Fields(Archive& archive) { archive("completed", completed); }
    };

    struct LeagueSave {
        /// By tier guid.
        SDictionary<std::string, TierSave> tiersProgress;
        bool reached = false;
        void Fields(Archive& archive) {
            archive("tiersProgress", tiersProgress);
            archive("reached", reached);
        }
    };

    static inline SectionLinks<TrophyRoadSave, 1> links{{"ToPackPoolsProgression"}};

    /// Won and not yet credited to the balance.
    int32_t trophiesObtained = 0;
    SDictionary<SaveScriptable<TrophyRoad::TrophyRoadLeagueData>, LeagueSave> leaguesProgress;
    int32_t matchesPlayed = 0;
    int32_t winLoseCounter = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t winStreak = 0;
    int32_t loseStreak = 0;
    int32_t easyBattlesAmount = 0;
    int32_t superPackRVCounter = 0;
    int32_t superPackRVWins = 0;
    bool challengeMatchBought = false;
    bool firstChallengeMatchDone = false;

    std::vector<Step> UpdateFunctions() override { return links.Bind(*this); }
    void Init() override;
    /// Drops leagues that no longer exist.
    void Start() override;
    void Fields(Archive& archive) override;
};
