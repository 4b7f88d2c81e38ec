/*
 * Builds the jigsaw first and match-cards second, in the same scene and overlay.
 */
#include "minigames/physical/common/physical_games_view.h"

#include "minigames/physical/jigsaw/jigsaw_game_view.h"
#include "minigames/physical/match_cards/match_cards_game_view.h"

void BuildPhysicalGames(Scene& scene, Object& overlay) {
    BuildJigsawGame(scene, overlay);
    BuildMatchCardsGame(scene, overlay);
}
