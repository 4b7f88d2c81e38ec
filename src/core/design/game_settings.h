#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/game_type_serialized.h"
#include "engine/data/resources.h"

/// A position in the pack progression as designers author it: a pack pool (by its path) and the packs opened in it.
/// The collection floor turns it into its comparable pack position.
struct AuthoredPackPosition {
    std::string packPool;
    int32_t packIndex = 0;

    void Fields(Archive& archive) {
        archive("packPool", packPool);
        archive("packIndex", packIndex);
    }
};

/// Base of the settings of one level mini-game: which game, when it unlocks, its texts (entry keys of the "MiniGames"
/// string table), its challenge picture and the glow of its challenge tiers. Read-only at run time.
class GameSettings : public Asset {
public:
    /// Where the challenge draws come from: an index in [0, count) from the game's one uniform generator. `app/`
    /// wires it to the shared random draws; drawing with none set throws.
    static inline std::function<int(int count)> RandomIndex;

    GameTypeSerialized gameType;
    AuthoredPackPosition unlockedAt;
    std::string title;
    std::string hintText;
    std::string challengeTitle;
    std::string challengeLevelImage;
    glm::vec4 trophyRoadGlowColor{1.f};

    std::optional<std::string_view> MiniGameType() const { return gameType.MinigameType(); }

    void Fields(Archive& archive) override;

protected:
    static int DrawIndex(int count);
};

/// The settings of a mini-game whose levels are rows of `Level`: `levelsSettings` row i is level i, and past the
/// end the last row repeats; `challengeLevelsSettings` is the pool that challenge levels are drawn from.
template <class Level>
class MiniGameSettings : public GameSettings {
public:
    using LevelSettings = Level;

    std::vector<Level> levelsSettings;
    std::vector<Level> challengeLevelsSettings;

    /// Throws `std::out_of_range` for a negative index or an empty table.
    const Level& GetLevelSettings(int index) const {
        if (index < 0 || levelsSettings.empty())
            throw std::out_of_range(AssetPath() + ": no level " + std::to_string(index));
        return levelsSettings[std::min<size_t>(index, levelsSettings.size() - 1)];
    }

    /// A uniformly drawn challenge level; all zeros when the pool is empty.
    Level GetChallengeLevelSettings() const {
        if (challengeLevelsSettings.empty()) return Level{};
        return challengeLevelsSettings[DrawIndex(static_cast<int>(challengeLevelsSettings.size()))];
    }

    void Fields(Archive& archive) override {
        GameSettings::Fields(archive);
        archive("levelsSettings", levelsSettings);
        archive("challengeLevelsSettings", challengeLevelsSettings);
    }
};
