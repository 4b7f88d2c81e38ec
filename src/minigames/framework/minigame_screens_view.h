#pragma once

class GameUI;
class Object;
class ProgressionCheatPanel;
class ProgressionManager;
namespace UI {
class EndGameUI;
}

/// Builds the two screens every level mini-game shares, each on a canvas of its own under `parent` (a screen
/// canvas): the in-level HUD and the level-completed screen. Call them while the main scene is built.
namespace MiniGameScreens {

GameUI& BuildHud(Object& parent, int sortingOrder);
UI::EndGameUI& BuildEndScreen(Object& parent, int sortingOrder);
/// The designers' cheat panel, laid out from the manager's fractions of the screen; build it only while the debug
/// switch `progressionShopButtons` is on.
ProgressionCheatPanel& BuildCheatPanel(Object& parent, int sortingOrder, const ProgressionManager& manager);

}  // namespace MiniGameScreens
