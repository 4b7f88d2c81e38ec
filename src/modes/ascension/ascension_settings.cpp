#include "modes/ascension/ascension_settings.h"

#include <numeric>

#include "collection/catalogue/card_rarity_data.h"
#include "collection/currencies/currency.h"
#include "collection/rewards/reward.h"
#include "core/remote/dvr.h"
#include "core/saves/save_load_manager.h"
#include "modes/ascension/prematch_phases.h"

namespace Ascendion::UI {

void ChestSettings::Fields(Archive& archive) {
    archive("availableAtPoints", availableAtPoints);
    archive("completeSprite", completeSprite);
    archive("baseSprite", baseSprite);
    archive("capSprite", capSprite);
}

}  // namespace Ascendion::UI

namespace Ascension::Data {

namespace {

constexpr int FallbackUnlockLevel = 6;

}  // namespace

MatchSettings::MatchSettings() = default;
MatchSettings::MatchSettings(MatchSettings&&) noexcept = default;
MatchSettings& MatchSettings::operator=(MatchSettings&&) noexcept = default;
MatchSettings::~MatchSettings() = default;

void MatchSettings::Fields(Archive& archive) {
    archive("prematchPhase", prematchPhase);
    archive("victoryPoints", victoryPoints);
    archive("opponentDeckPwrRange", opponentDeckPwrRange);
}

AscensionReward::AscensionReward() = default;
AscensionReward::AscensionReward(AscensionReward&&) noexcept = default;
AscensionReward& AscensionReward::operator=(AscensionReward&&) noexcept = default;
AscensionReward::~AscensionReward() = default;

AssetReference AscensionReward::Icon() const { return reward ? reward->Icon() : AssetReference(); }

int AscensionReward::Amount() const { return reward ? reward->Amount() : 0; }

bool AscensionReward::IsAvailable(int gems) const { return reward && reward->IsAvailable() && gems >= gemsPrice; }

void AscensionReward::Fields(Archive& archive) {
    archive("reward", reward);
    archive("gemsPrice", gemsPrice);
}

int AscensionSettings::UnlockLevel() {
    const int remote = DVR::AscensionUnlockCohorix().Value();
    return remote < 0 ? FallbackUnlockLevel : remote;
}

bool AscensionSettings::CanBeUnlocked(int playerLevel) {
    return playerLevel >= UnlockLevel() && !SaveLoadManager::Instance().ascensionSave.isUnlocked;
}

int AscensionSettings::TotalPoints() const {
    return std::accumulate(matchSettings.begin(), matchSettings.end(), 0,
                           [](int sum, const MatchSettings& match) { return sum + match.victoryPoints; });
}

Ascendion::UI::ChestSettings AscensionSettings::GetChestSettings(int points) const {
    Ascendion::UI::ChestSettings found;
    for (const auto& chest : chestsSettings)
        if (chest.availableAtPoints <= points) found = chest;
    return found;
}

void AscensionSettings::Fields(Archive& archive) {
    archive("currency", currency);
    archive("currencyAmount", currencyAmount);
    archive("gemsPrizePart", gemsPrizePart);
    archive("rewardGemsRange", rewardGemsRange);
    archive("rewardsPricesGems", rewardsPricesGems);
    archive("chestsSettings", chestsSettings);
    archive("previewSp", previewSp);
    archive("pointsIcon", pointsIcon);
    archive("chestIcon", chestIcon);
    archive("matchSettings", matchSettings);
    archive("maxAbilityRepetitions", maxAbilityRepetitions);
    archive("baseDeck", baseDeck);
    archive("rarityPowers", rarityPowers);
    archive("titleLStr", titleLStr);
    archive("unlockMessageLStr", unlockMessageLStr);
}

}  // namespace Ascension::Data
