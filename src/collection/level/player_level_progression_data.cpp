/*
 * Converts between pack positions and player experience. ProgressRatio measures how far the
 * current position lies between two rows, and the experience methods scale a row's requirement by
 * it. GetExperienceObtained returns only what the player still lacks, while
 * GetDesiredCurrentLevelAndExperience derives level and experience from the position alone.
 * CheckLevelUp works purely on the numbers it is given.
 */
#include "collection/level/player_level_progression_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency_manager.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/saves/save_load_manager.h"
#include "platform/log.h"

namespace {

/// Position 0 of the first pool of set 0: where row 0 starts.
PackId VeryFirstPosition() { return {GlobalData::GetSet(0).GetPackPool(0), 0}; }

}  // namespace

void PlayerLevelProgressionData::LevelData::Fields(Archive& archive) {
    archive("packId", packId);
    archive("experienceToLevelUp", experienceToLevelUp);
    archive("rewardedGems", rewardedGems);
}

PlayerLevelProgressionData* PlayerLevelProgressionData::Instance() {
    return Resources::Load<PlayerLevelProgressionData>(ResourcePath);
}

const PlayerLevelProgressionData::LevelData& PlayerLevelProgressionData::GetLevelData(int levelIndex) const {
    if (levels.empty()) throw std::out_of_range("The level table has no rows");
    // In a table of ten rows, level 12 reads row 9 and level -1 reads row 0. The empty case is
    // ruled out above because the upper bound would then be -1, below the lower one.
    return levels[static_cast<size_t>(std::clamp(levelIndex, 0, MaxLevel()))];
}

std::pair<Currency*, int> PlayerLevelProgressionData::GetLevelUpReward(int level) const {
    return {CurrencyManager::GetCurrency<Gem>(), GetLevelData(level).rewardedGems};
}

bool PlayerLevelProgressionData::CheckLevelUp(int& level, int& experience) const {
    const int need = GetExperienceToLevelUp(level);
    // Surplus experience carries over: with a requirement of 100, level 2 with 130 becomes level 3
    // with 30. Any further level-up needs another call.
    if (experience < need) return false;
    ++level;
    experience -= need;
    return true;
}

float PlayerLevelProgressionData::ProgressRatio(int level) const {
    const PackId end = GetLevelData(level).packId;
    // Level 0 has no previous row, so its stretch begins at the very first position.
    const PackId start = level == 0 ? VeryFirstPosition() : GetLevelData(level - 1).packId;
    const PackId current = PackId::Current();
    // The distance is unsigned: a position still before the level's start has made no progress in it.
    const int done = current < start ? 0 : PackId::GetPacksDifference(start, current);
    const int span = PackId::GetPacksDifference(end, start);
    // A stretch of no length counts as complete, which also avoids dividing by zero. Positions
    // past the end are held at 1.
    const float ratio = span == 0 ? 1.f : std::clamp(static_cast<float>(done) / static_cast<float>(span), 0.f, 1.f);
    Log::Trace("GetEXP {}/{} = {}", done, span, ratio);
    return ratio;
}

int PlayerLevelProgressionData::GetExperienceObtained(const CardPackData& pack) const {
    // The pack serves only for this test; the amount below comes from the current position, not
    // from the pack's contents.
    if (pack.packPool != PackPoolUtil::CurrentPackPool()) return 0;
    const PlayerSave& player = SaveLoadManager::Instance().playerSave;
    const int level = std::clamp(player.Level(), 0, MaxLevel());
    if (level == MaxLevel()) return 0;
    const int need = GetLevelData(level).experienceToLevelUp;
    // Rounded up, so any progress with a positive requirement asks for at least 1 point.
    const int target = static_cast<int>(std::ceil(ProgressRatio(level) * static_cast<float>(need)));
    // With a requirement of 100 and 2 of 8 packs done, the target is 25; a player holding 10 gets
    // 15, and one holding 30 gets 0 rather than a loss.
    const int result = std::max(0, target - player.Experience());
    Log::Trace("GetEXP {}/{}, current {} -> {}", target, need, player.Experience(), result);
    return result;
}

std::pair<int, int> PlayerLevelProgressionData::GetDesiredCurrentLevelAndExperience() const {
    const CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    Log::Trace("GETEXP {}", collection.hitTimelineCounter);
    const PackId current = PackId::Current();
    int passed = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const PackId& row = levels[i].packId;
        const bool before = current < row;
        Log::Trace("GetEXP {} {}:{} {}:{} {}", i, current.packPool ? current.packPool->AssetName() : "",
                   current.packIndex, row.packPool ? row.packPool->AssetName() : "", row.packIndex, before);
        // Rows rise strictly, so the first row still ahead ends the search.
        if (before) break;
        passed = static_cast<int>(i);
    }
    Log::Trace("GetEXP {}", passed);
    const int need = GetLevelData(passed).experienceToLevelUp;
    const int experience = static_cast<int>(std::ceil(ProgressRatio(passed) * static_cast<float>(need)));
    // The index stays 0 both before row 0 and exactly on it, and the ratio tells these apart: with
    // a requirement of 100, halfway gives level 0 with 50, while reaching the row gives level 1
    // with 0.
    if (experience >= need) return {passed + 1, 0};
    return {passed, experience};
}

void PlayerLevelProgressionData::Fields(Archive& archive) {
    archive("levels", levels);
    archive("cardsExperienceMultiplierIncrementPerSet", cardsExperienceMultiplierIncrementPerSet);
    archive("cardsExperienceMultiplierIncrementPerShopRow", cardsExperienceMultiplierIncrementPerShopRow);
}
