#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/saves/save_data.h"

/// The mini-game loop's section ("MinigamesData.dat"): the unlocked games in play order with each one's level and
/// challenge flag, the game played next, the levels finished in all and since the last challenge. No migration
/// steps. The loop links the parts that know the game states and the design settings (`links`).
class MinigamesSave final : public SaveData {
public:
    /// One unlocked game.
    struct MinigameSave {
        /// Class name of the game's state, for example "CardJamGameState".
        std::string minigameTypeName;
        int32_t level = 0;
        bool challengeLevelDone = false;
        void Fields(Archive& archive);
    };

    struct Links : SectionLinks<MinigamesSave, 0> {
        /// Whether a name is one of the mini-game states; without it every entry is kept.
        std::function<bool(const std::string& typeName)> isGameState;
    };
    static inline Links links;

    int32_t currentGameIdx = 0;
    int32_t levelTotal = 0;
    /// -1 while a challenge level is being played.
    int32_t challengeLevelCounter = 0;
    std::vector<MinigameSave> gamesProgress;

    std::vector<Step> UpdateFunctions() override { return {}; }
    /// The loop's link unlocks the games whose unlock position has been passed.
    void Init() override;
    /// Drops games whose state no longer exists and keeps the next game inside the list.
    void Start() override;
    void Fields(Archive& archive) override;
};
