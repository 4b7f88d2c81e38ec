#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

class GameEventsSave;
namespace TabBarTool {
enum class Tab : int32_t;
}
namespace TrophyRoad {
class TrophyRoadLeagueTier;
}
namespace Tournaments {
class TournamentData;
}

namespace GameEvents {

class ChallengeLevelEventData;
class GameEventData;

/// Decides when live events unlock, runs their challenge levels, completes them when their content is done or their
/// time is up, and answers what other features ask of them. Every event under "ScriptableData/GameEvents/" is read in
/// path order, and every list it gives keeps that order. Nothing of it is saved: the events section holds it all.
///
/// Unlocks happen at shop entry (events whose own rule allows it, and the first pack-position tournament once the
/// player has opened two packs) and when a trophy-road tier asks. An event is completed with every other unlocked
/// event of the same tournament, and at once when it unlocks for a tournament already finished; the trophy-road
/// tier that carries a completed event is completed with it. A tier that carries no event, or one another tier
/// already carries, is logged and left out.
///
/// A scene singleton that wakes after the trophy-road manager, whose leagues it reads; a second copy destroys its
/// object. Its static queries answer as for no event while there is none.
class GameEventsManager : public Component {
public:
    static constexpr int ExecutionOrder = -1;
    static constexpr const char* ResourceFolder = "ScriptableData/GameEvents/";

    ~GameEventsManager() override { Release(); }

    static GameEventsManager* Instance() { return _instance; }

    /// A live event's challenge level has been started and has not finished.
    static bool IsDoingChallengeLevelEvent();
    /// Some unlocked event is not completed.
    static bool HasUnlockedAndActiveEvents();
    static bool HasUnlockedEvents();
    /// The unlocked events, in the order of all events.
    static std::vector<GameEventData*> UnlockedEvents();
    /// Tournament events that are unlocked and completed.
    static int CompletedTournamentEventsAmount();
    /// Some event is unlocked and not completed: the battle tab's badge.
    static bool HasUncompletedEvents();
    /// Unlocks an event whose content exists, and runs its own unlock.
    static void UnlockEvent(GameEventData& event);
    /// Plays the event's challenge level; its end pays the event's reward and completes it.
    static void StartChallengeLevel(ChallengeLevelEventData& event);

    const std::vector<GameEventData*>& AllEvents() const { return _allEvents; }
    /// The events that were neither unlocked nor unlockable at the last shop entry.
    const std::vector<GameEventData*>& LockedEvents() const { return _lockedEvents; }
    /// The trophy-road tier that carries the event, or null.
    TrophyRoad::TrophyRoadLeagueTier* TierOf(const GameEventData& event) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MapEventTiers();
    /// An open tournament event whose tournament the tournament section has lost (a file that started anew) unlocks
    /// it again at its first match: otherwise its cell would play a match that is paid but never counted.
    void UnlockLostTournaments();
    void OnShopEnter();
    void ForceFirstTournament();
    void OnBattleInit();
    void OnTabSelected(TabBarTool::Tab tab);
    void OnChallengeLevelCompleted();
    void OnTournamentCompleted(const Tournaments::TournamentData& tournament);
    void Complete(const GameEventData& event);
    void Unlock(GameEventData& event);
    void Release();

    static inline GameEventsManager* _instance = nullptr;

    GameEventsSave* _eventsSave = nullptr;
    std::vector<GameEventData*> _allEvents;
    std::vector<GameEventData*> _lockedEvents;
    std::map<const GameEventData*, TrophyRoad::TrophyRoadLeagueTier*> _eventTiers;
    ChallengeLevelEventData* _challengeLevelEvent = nullptr;
};

}  // namespace GameEvents
