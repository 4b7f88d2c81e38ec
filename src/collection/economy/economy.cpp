/*
 * Connects the player section to the currency table and the level table through callbacks, so that
 * section needs no direct knowledge of either. Type registration comes before StartEconomy, which
 * loads the currency objects.
 */
#include "collection/economy/economy.h"

#include <stdexcept>

#include "collection/currencies/currency_manager.h"
#include "collection/level/player_level_progression_data.h"
#include "collection/rewards/reward.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/saves/sections/player_save.h"

void RegisterEconomyTypes() {
    Types::Register<Money>("Money");
    Types::Register<Gem>("Gem");
    Types::Register<Ticket>("Ticket");
    Types::Register<Trophy>("Trophy");
    Types::Register<PlayerLevelProgressionData>("PlayerLevelProgressionData");
    RegisterRewardTypes();
}

void LinkPlayerSave(PlayerSaveLinks& links) {
    // The hooks look their object up on each call instead of capturing a pointer, so they follow
    // the table when it is emptied or refilled.
    links.currencyOfKind = [](std::type_index kind) -> const SavableScriptableObject* {
        return CurrencyManager::GetCurrency(kind);
    };
    links.money = []() -> const SavableScriptableObject* { return CurrencyManager::GetCurrency<Money>(); };
    links.checkLevelUp = [](int32_t& level, int32_t& experience) {
        const PlayerLevelProgressionData* table = PlayerLevelProgressionData::Instance();
        // Without a level table there is no level-up, and both arguments stay unchanged.
        return table && table->CheckLevelUp(level, experience);
    };
    links.levelForPackPosition = [] {
        const PlayerLevelProgressionData* table = PlayerLevelProgressionData::Instance();
        // This hook has to return a level and experience, and no pair could stand for a missing
        // table, so it throws.
        if (!table) throw std::runtime_error("The level table is missing");
        return table->GetDesiredCurrentLevelAndExperience();
    };
}

void StartEconomy() {
    CurrencyManager::Initialize();
    PackPoolUtil::Reset();
    LinkPlayerSave(PlayerSave::links);
}
