/*
 * Archives the fields shared by the mini-games' settings and hands out the random index for
 * challenge draws.
 */
#include "core/design/game_settings.h"

void GameSettings::Fields(Archive& archive) {
    archive("gameType", gameType);
    archive("unlockedAt", unlockedAt);
    archive("title", title);
    archive("hintText", hintText);
    archive("challengeTitle", challengeTitle);
    archive("challengeLevelImage", challengeLevelImage);
    archive("trophyRoadGlowColor", trophyRoadGlowColor);
}

int GameSettings::DrawIndex(int count) {
    // Tested first so the error names the unwired draw instead of surfacing as
    // std::bad_function_call.
    if (!RandomIndex) throw std::logic_error("GameSettings::RandomIndex is not wired to the random draws");
    return RandomIndex(count);
}
