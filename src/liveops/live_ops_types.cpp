#include "liveops/live_ops_types.h"

#include "liveops/daily_tasks/task.h"
#include "liveops/live_events/game_event_data.h"

void RegisterLiveOpsTypes() {
    using namespace GameEvents;
    Types::Register<PRTournamentEventData>("PRTournamentEventData");
    Types::Register<PRChallengeLevelEventData>("PRChallengeLevelEventData");
    Types::Register<TRTournamentEventData>("TRTournamentEventData");
    Types::Register<TRChallengeLevelEventData>("TRChallengeLevelEventData");

    using namespace GameTasks;
    Types::Register<MinigameTask>("MinigameTask");
    Types::Register<NewCardTask>("NewCardTask");
    Types::Register<SellXCardsTask>("SellXCardsTask");
    Types::Register<XPacksTask>("XPacksTask");
    Types::Register<TrophyMatchTask>("TrophyMatchTask");
    Types::Register<DestroyXBattleCards>("DestroyXBattleCards");
    Types::Register<SurviveWithXBattleCards>("SurviveWithXBattleCards");
}
