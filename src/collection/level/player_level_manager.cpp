/*
 * Applies experience to the player section and, on a level-up, pays the gems before handing over
 * to the popup, so the popup only has to present a reward already granted. Listeners hear of the
 * experience before the gems are paid.
 */
#include "collection/level/player_level_manager.h"

#include "collection/currencies/currency_manager.h"
#include "collection/level/player_level_progression_data.h"
#include "core/saves/save_load_manager.h"

bool PlayerLevelManager::AddExperience(int amount, std::function<void(bool)> levelUpAction) {
    PlayerSave& player = SaveLoadManager::Instance().playerSave;
    const bool levelledUp = player.AddExperience(amount);
    OnExperienceModified(amount, levelledUp);
    if (!levelledUp) return false;

    const int newLevel = player.Level();
    const PlayerLevelProgressionData* table = PlayerLevelProgressionData::Instance();
    // The reward belongs to the level just completed: going from level 2 to 3 pays row 2. Without
    // a table the level-up still goes through, with no currency and 0 gems.
    const auto [gem, gems] = table ? table->GetLevelUpReward(newLevel - 1) : std::pair<Currency*, int>{nullptr, 0};
    if (gem) {
        CurrencyManager::ModifyCurrency(*gem, gems);
        CurrencyManager::ModifyCurrencyParticles(*gem, gems, 1, std::nullopt, 0.1f);
    }
    // Calling an empty std::function throws, so a do-nothing callback takes its place for both
    // branches below.
    if (!levelUpAction) levelUpAction = [](bool) {};
    if (links.showLevelUp)
        links.showLevelUp(gem, gems, newLevel, std::move(levelUpAction));
    else
        levelUpAction(false);
    return true;
}

void PlayerLevelManager::AddExperienceParticles(int amount, int multiplier, std::optional<glm::vec3> worldPos,
                                                float range) {
    OnExperienceUIParticles(amount, multiplier, worldPos.value_or(CurrencyManager::InFrontOfMainCamera()), range);
}
