#pragma once

#include <vector>

#include "battle/deck_card_data.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace TournamentBattle {
enum class BattleMatchResult;
}

namespace TrophyRoad {

class TrophyRoadLeagueData;

/// Runs the trophy road: holds the leagues in trophy order, unlocks those whose pack position has come on every
/// entry to the home shop (once the road may open at all), prepares each match (the opponent from the opponent-power
/// curve), hands both decks to the battle and records the result. A match's trophies wait in the save until the
/// road's screen next opens: only then are they banked and, at most one per opening, a reached tier unlocked.
///
/// A scene singleton that wakes after the game states and before the other managers, so its league check on a
/// shop entry sees the live events as they stood before that entry; a later copy takes `Instance` over.
class TrophyRoadManager : public Component {
public:
    static constexpr int ExecutionOrder = -5;
    static constexpr const char* ResourceFolder = "ScriptableData/TrophyRoad";

    /// Every trophy-road match result, first of all its listeners.
    static inline Event<TournamentBattle::BattleMatchResult> OnMatchCompleted;
    /// One shot: the next shop entry's league check only clears it. A won tournament match sets it.
    static inline bool SkipTrophyRoadUnlock = false;
    /// The match prepared last is a challenge match; it stays set after that match, until the next is prepared.
    static inline bool ChallengeMatch = false;

    /// The opponent deck prepared for the next match.
    std::vector<TournamentBattle::DeckCardData> NextOpponentDeck;

    ~TrophyRoadManager() override { Release(); }

    static TrophyRoadManager* Instance() { return _instance; }

    /// The leagues by the trophies that reach them, ties in load order.
    static std::vector<TrophyRoadLeagueData*> AllLeagues();
    /// The first league is unlocked in the save.
    static bool TrophyRoadUnlocked();

    /// The last league whose trophies the balance has reached (among the unlocked ones when asked), or the first;
    /// null without leagues. `leagueIndex`, when given, gets its position in `AllLeagues`.
    static TrophyRoadLeagueData* GetCurrentLeague(bool onlyUnlocked, int* leagueIndex = nullptr);
    /// Unlocks every league in order up to the first whose pack position has not come, with one popup for the last.
    void CheckUnlockedLeague();
    /// Tops up the player's deck and generates the opponent's from the curve, harder in a challenge match.
    void GenerateOpponentDeck(bool hardMode);
    /// Prepares the next match and opens the pre-match screen on it. A deck that cannot be generated ends it here.
    void OnTrophyRoadMatch(bool challengeMatch);
    /// Hands both decks to the battle (the tutorial's fixed ones while it runs) and switches to it.
    void StartMatch();
    /// Banks pending trophies, reaches the leagues they reach and unlocks at most one tier. The screen calls it on
    /// every opening.
    void CheckUnlockedReward();
    /// Takes the challenge match's price (none when `free`; the screen checks the funds first), marks it bought and
    /// prepares it.
    void BuyChallengeMatch(bool free);
    /// The challenge video's outcome: paid out, a free challenge match; not, an ordinary match all the same.
    void BuyChallengeMatchWithRV(bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShopEnter();
    void OnMatchResult(TournamentBattle::BattleMatchResult result);
    void NextFlowHandler(TournamentBattle::BattleMatchResult result);
    void ListenForResult(bool listen);
    /// Unlocks the first reached tier of the league not yet unlocked; false when there is none.
    bool UnlockNextTier(TrophyRoadLeagueData& league, int trophies);
    void Release();

    static inline TrophyRoadManager* _instance = nullptr;

    std::vector<TrophyRoadLeagueData*> _allLeagues;
    bool _listening = false;
    /// A match was won; the super-pack offer may follow at the next reward check.
    bool _waitingForBetterPackRV = false;
};

}  // namespace TrophyRoad
