/*
 * Links type names to their C++ classes in one call, leaving the tutorial steps to their own
 * function.
 */
#include "battle/state/battle_state_types.h"

#include "battle/state/tournament_battle_settings.h"
#include "battle/tutorial/tournament_battle_tutorial_data.h"
#include "battle/tutorial/tutorial_steps.h"

void RegisterBattleStateTypes() {
    using namespace TournamentBattle;
    Types::Register<TournamentBattleSettings>("TournamentBattleSettings");
    Types::Register<TournamentBattleTutorialData>("TournamentBattleTutorialData");
    RegisterTutorialSteps();
}
