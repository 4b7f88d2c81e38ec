/*
 * Holds the mode's authored values and works out what depends on them: whether a player may unlock
 * it, which chest a score has reached and what a finished run pays out. The match list sets the
 * highest score, and a score's share of it sets the gem budget for the rewards. Part of that
 * budget is paid as gems and the rest is spent on random authored rewards. The Fields methods tie
 * each member to its name in the archive.
 */
#include "modes/ascension/ascension_settings.h"

#include <cmath>
#include <numeric>

#include "collection/catalogue/card_rarity_data.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/reward.h"
#include "collection/rewards/reward_kinds.h"
#include "core/remote/dvr.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/game_util.h"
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

// A price equal to the budget can still be paid. An entry without a reward is never available, so
// GetRewards can use a chosen one without a null check.
bool AscensionReward::IsAvailable(int gems) const { return reward && reward->IsAvailable() && gems >= gemsPrice; }

void AscensionReward::Fields(Archive& archive) {
    archive("reward", reward);
    archive("gemsPrice", gemsPrice);
}

int AscensionSettings::UnlockLevel() {
    // A negative remote value means that none is set: -1 gives level 6, while 0 is taken as it is.
    const int remote = DVR::AscensionUnlockCohorix().Value();
    return remote < 0 ? FallbackUnlockLevel : remote;
}

bool AscensionSettings::CanBeUnlocked(int playerLevel) {
    // Expects a level counted from 1. It is also false once the mode is unlocked, so it can't
    // serve as a test for being unlocked.
    return playerLevel >= UnlockLevel() && !SaveLoadManager::Instance().ascensionSave.isUnlocked;
}

int AscensionSettings::TotalPoints() const {
    return std::accumulate(matchSettings.begin(), matchSettings.end(), 0,
                           [](int sum, const MatchSettings& match) { return sum + match.victoryPoints; });
}

Ascendion::UI::ChestSettings AscensionSettings::GetChestSettings(int points) const {
    Ascendion::UI::ChestSettings found;
    // The last chest that fits wins, so the list must rise by points. With chests at 0, 10 and 20,
    // a score of 15 gets the one at 10; a score below all of them gets a default chest.
    for (const auto& chest : chestsSettings)
        if (chest.availableAtPoints <= points) found = chest;
    return found;
}

std::vector<std::shared_ptr<Reward>> AscensionSettings::GetRewards(int points) const {
    const int total = TotalPoints();
    // With no points to win the share is 0, which avoids a division by zero.
    const float share = total == 0 ? 0.f : static_cast<float>(points) / static_cast<float>(total);
    int budget = rewardGemsRange.Evaluate(share);
    // Rounded down, with the fraction left for the purchases: a budget of 50 and a part of 0.25
    // give 12 gems and leave 38 to spend.
    const int gems = static_cast<int>(std::floor(gemsPrizePart * static_cast<float>(budget)));
    budget -= gems;
    std::vector<std::shared_ptr<::Reward>> rewards{
        std::make_shared<CurrencyReward>(CurrencyManager::GetCurrency<Gem>(), gems)};

    std::vector<const AscensionReward*> candidates;
    for (const AscensionReward& entry : rewardsPricesGems)
        if (entry.IsAvailable(budget)) candidates.push_back(&entry);
    // Each round buys one random entry and takes it off the list, so no entry is bought twice and
    // the loop ends. With 38 left and prices 10, 20 and 30, buying the 20 leaves 18, which rules
    // out the 30; buying the 10 then leaves 8, which is not paid out.
    while (!candidates.empty()) {
        const AscensionReward* bought = GameUtil::GetRandomElement(candidates);
        std::erase(candidates, bought);
        // The pointer added next owns nothing, so the returned list must not outlive these
        // settings; only the gem reward at its front is owned by the list.
        budget -= bought->gemsPrice;
        // The settings own the authored reward; the list only points at it.
        rewards.emplace_back(std::shared_ptr<::Reward>(), bought->Reward());
        // Needed after each purchase, because the pick above doesn't look at the price and could
        // otherwise take the budget below zero.
        std::erase_if(candidates, [&](const AscensionReward* entry) { return !entry->IsAvailable(budget); });
    }
    return rewards;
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
