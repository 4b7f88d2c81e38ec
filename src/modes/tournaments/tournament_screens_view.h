#pragma once

class Scene;

/// Builds the screens before a match over their own backdrop at (3300, 0, 0): the tournament manager, the pre-match
/// screen with its versus panel, the deck-building screen and the overlay of the pre-match tutorials.
void BuildTournamentScreens(Scene& scene);
