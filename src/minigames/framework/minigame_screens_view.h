#pragma once

class GameUI;
class Object;
namespace UI {
class EndGameUI;
}

/// Builds the two screens every level mini-game shares, each on a canvas of its own under `parent` (a screen
/// canvas): the in-level HUD and the level-completed screen. Call them while the main scene is built.
namespace MiniGameScreens {

GameUI& BuildHud(Object& parent, int sortingOrder);
UI::EndGameUI& BuildEndScreen(Object& parent, int sortingOrder);

}  // namespace MiniGameScreens
