#pragma once

#include <utility>
#include <vector>

#include "collection/catalogue/pack_id.h"
#include "engine/data/resources.h"

class CardPackData;
class Currency;

/// The level table: for every level the pack position at which it is completed, the experience needed to leave it
/// and the gems paid for completing it. Levels are 0-based (level i works through row i and shows as i + 1); rows'
/// positions rise strictly, and row 0's lies after the very first position. Experience follows pack progress, so a
/// player reaches each level exactly at its authored position whatever the pace. Read-only at run time; row lookups
/// clamp the level into the table.
class PlayerLevelProgressionData : public Asset {
public:
    static constexpr const char* ResourcePath = "ScriptableData/Player Level Progression";

    struct LevelData {
        PackId packId;
        int experienceToLevelUp = 0;
        int rewardedGems = 0;
        void Fields(Archive& archive);
    };

    /// Authored for designers; nothing reads them.
    float cardsExperienceMultiplierIncrementPerSet = 0.5f;
    float cardsExperienceMultiplierIncrementPerShopRow = 0.1f;

    /// The shipped table; null when its file is missing.
    static PlayerLevelProgressionData* Instance();

    int MaxLevel() const { return static_cast<int>(levels.size()) - 1; }
    /// Throws for an empty table.
    const LevelData& GetLevelData(int levelIndex) const;
    int GetExperienceToLevelUp(int level) const { return GetLevelData(level).experienceToLevelUp; }
    /// The Gem currency (null without one) and the level's gems.
    std::pair<Currency*, int> GetLevelUpReward(int level) const;

    /// At most one level-up: true, with the level raised and its requirement taken, when the experience covers it.
    bool CheckLevelUp(int& level, int& experience) const;
    /// The experience that opening `pack` brings: enough to keep the player's level in step with the packs opened
    /// since the previous level's position; 0 for a pack of another pool and at the last level.
    int GetExperienceObtained(const CardPackData& pack) const;
    /// The level and experience that the current pack position stands for (the level system's save migration).
    std::pair<int, int> GetDesiredCurrentLevelAndExperience() const;

    void Fields(Archive& archive) override;

private:
    /// How far the current position has come from the previous row's position towards row `level`'s, in [0, 1].
    float ProgressRatio(int level) const;

    std::vector<LevelData> levels;
};
