#pragma once

#include <functional>
#include <string>

#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

namespace TrophyRoad {
class TrophyRoadLeagueData;
class TrophyRoadLeagueTier;
}  // namespace TrophyRoad
namespace TournamentBattle {
enum class BattleMatchResult;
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

    struct Links : SectionLinks<TrophyRoadSave, 1> {
        /// Whether the match being played is a challenge match, which doubles its trophies; without it none is.
        std::function<bool()> isChallengeMatch;
    };
    static inline Links links{{{"ToPackPoolsProgression"}}};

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

    /// Adds the league with no tier; the first league of the road counts as reached at once.
    void UnlockLeague(const TrophyRoad::TrophyRoadLeagueData& league);
    bool HasUnlocked(const TrophyRoad::TrophyRoadLeagueData& league) const;
    /// Marks an unlocked league reached and starts its count of super-pack offers again.
    void ReachLeague(const TrophyRoad::TrophyRoadLeagueData& league);
    bool HasReached(const TrophyRoad::TrophyRoadLeagueData& league) const;
    void UnlockTier(const TrophyRoad::TrophyRoadLeagueTier& tier);
    bool HasUnlockedTier(const TrophyRoad::TrophyRoadLeagueTier& tier) const;
    void CompleteTier(const TrophyRoad::TrophyRoadLeagueTier& tier);
    bool HasCompletedTier(const TrophyRoad::TrophyRoadLeagueTier& tier) const;

    /// Credits the pending trophies to the balance; nothing at all when none are pending.
    void GetObtainedTrophies();
    int GetTrophies() const;
    bool HasTrophies(int amount) const;
    /// Counts a match and its streaks, and holds back its trophies (doubled in a challenge match) as pending.
    void CompleteMatch(TournamentBattle::BattleMatchResult matchResult);

    bool CanShowSuperPackRV() const;
    void OnShowSuperPackRV();
    void SetEasyBattles(int amount);
    bool IsEasyBattle() const { return easyBattlesAmount > 0; }
    void ConsumeEasyBattle();

    int MatchesPlayed() const { return matchesPlayed; }
    int WinLoseCounter() const { return winLoseCounter; }
    int Wins() const { return wins; }
    bool ChallengeMatchBought() const { return challengeMatchBought; }
    void SetChallengeMatchBought(bool bought);
    bool FirstChallengeMatchDone() const { return firstChallengeMatchDone; }
    void SetFirstChallengeMatchDone(bool done);

    std::vector<Step> UpdateFunctions() override { return links.Bind(*this); }
    void Init() override;
    /// Drops leagues that no longer exist.
    void Start() override;
    void Fields(Archive& archive) override;

private:
    LeagueSave* Find(const TrophyRoad::TrophyRoadLeagueData& league);
    const LeagueSave* Find(const TrophyRoad::TrophyRoadLeagueData& league) const;
    const TierSave* FindTier(const TrophyRoad::TrophyRoadLeagueTier& tier) const;
};
