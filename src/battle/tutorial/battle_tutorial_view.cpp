#include "battle/tutorial/battle_tutorial_view.h"

#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace TournamentBattle {

void BuildBattleTutorial(Scene& scene, TournamentBattleState&) {
    scene.CreateObject("Battle Tutorial").Add<TournamentBattleTutorial>();
}

}  // namespace TournamentBattle
