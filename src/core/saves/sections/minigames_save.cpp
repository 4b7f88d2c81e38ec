#include "core/saves/sections/minigames_save.h"

void MinigamesSave::MinigameSave::Fields(Archive& archive) {
    archive("minigameTypeName", minigameTypeName);
    archive("level", level);
    archive("challengeLevelDone", challengeLevelDone);
}

void MinigamesSave::Init() {
    version = 0;
    if (links.init) links.init(*this);
}

void MinigamesSave::Start() {
    if (links.isGameState)
        std::erase_if(gamesProgress,
                      [](const MinigameSave& game) { return !links.isGameState(game.minigameTypeName); });
    const auto count = static_cast<int32_t>(gamesProgress.size());
    if (currentGameIdx >= count) currentGameIdx = count - 1;
    if (links.start) links.start(*this);
}

void MinigamesSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("currentGameIdx", currentGameIdx);
    archive("levelTotal", levelTotal);
    archive("challengeLevelCounter", challengeLevelCounter);
    archive("gamesProgress", gamesProgress);
}
