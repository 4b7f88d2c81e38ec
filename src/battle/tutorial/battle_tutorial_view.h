#pragma once

class Scene;

namespace TournamentBattle {

class TournamentBattleState;

/// The scripted tutorial's driver and its overlay: the dimming backdrop, the camera that draws highlighted cards
/// above it, the message box with its arrow and "tap to continue", and the pointing hand.
void BuildBattleTutorial(Scene& scene, TournamentBattleState& state);

}  // namespace TournamentBattle
