#pragma once

#include <memory>
#include <vector>

#include "core/saves/s_dictionary.h"
#include "core/services/caches/asset_reference.h"
#include "core/services/random/range.h"
#include "engine/data/resources.h"
#include "engine/localisation/localized_string.h"

class CardRarityData;
class Currency;
class Reward;
namespace Ascension::Phases {
class PrematchPhase;
}

namespace Ascendion::UI {

/// One stage of the final-reward chest, from `availableAtPoints` on.
struct ChestSettings {
    int availableAtPoints = 0;
    AssetReference completeSprite;
    AssetReference baseSprite;
    AssetReference capSprite;

    int AvailableAtPoints() const { return availableAtPoints; }
    void Fields(Archive& archive);
    bool operator==(const ChestSettings&) const = default;
};

}  // namespace Ascendion::UI

namespace Ascension::Data {

/// One match of a run: the offer before it, the points its win scores and the opponent deck's power.
struct MatchSettings {
    std::unique_ptr<Phases::PrematchPhase> prematchPhase;
    int victoryPoints = 0;
    /// Upper end excluded when drawn.
    RangeInt opponentDeckPwrRange;

    MatchSettings();
    MatchSettings(MatchSettings&&) noexcept;
    MatchSettings& operator=(MatchSettings&&) noexcept;
    ~MatchSettings();

    Phases::PrematchPhase* PrematchPhase() const { return prematchPhase.get(); }
    int VictoryPoints() const { return victoryPoints; }
    const RangeInt& OpponentDeckPowerRange() const { return opponentDeckPwrRange; }
    void Fields(Archive& archive);
};

/// A reward that the final gem budget may buy.
struct AscensionReward {
    std::unique_ptr<::Reward> reward;
    int gemsPrice = 0;

    AscensionReward();
    AscensionReward(AscensionReward&&) noexcept;
    AscensionReward& operator=(AscensionReward&&) noexcept;
    ~AscensionReward();

    ::Reward* Reward() const { return reward.get(); }
    AssetReference Icon() const;
    int Amount() const;
    int GemsPrice() const { return gemsPrice; }
    /// The reward is available and the gems pay for it.
    bool IsAvailable(int gems) const;
    void Fields(Archive& archive);
};

/// The ascension mode's design: the run's price, its matches, the generated decks' rarities and powers, and the final
/// reward's budget and chest. Authored once and read-only at run time.
class AscensionSettings final : public Asset {
public:
    Currency* currency = nullptr;
    int currencyAmount = 0;
    float gemsPrizePart = 0.3f;
    RangeInt rewardGemsRange;
    std::vector<AscensionReward> rewardsPricesGems;
    std::vector<Ascendion::UI::ChestSettings> chestsSettings;
    AssetReference previewSp;
    AssetReference pointsIcon;
    AssetReference chestIcon;
    std::vector<MatchSettings> matchSettings;
    int maxAbilityRepetitions = 2;
    /// Cards of each rarity in a new run deck, in stored order.
    SDictionary<CardRarityData*, int> baseDeck;
    /// A run card's power by rarity, both ends included when drawn.
    SDictionary<CardRarityData*, RangeInt> rarityPowers;
    LocalizedString titleLStr;
    LocalizedString unlockMessageLStr;

    Currency* GetCurrency() const { return currency; }
    int CurrencyAmount() const { return currencyAmount; }
    const RangeInt& RewardGemsRange() const { return rewardGemsRange; }
    const AssetReference& PrewiewSprite() const { return previewSp; }
    const AssetReference& PointsIcon() const { return pointsIcon; }
    const AssetReference& ChestIcon() const { return chestIcon; }
    const std::vector<MatchSettings>& MatchSettingsList() const { return matchSettings; }
    int MaxAbilityRepetitions() const { return maxAbilityRepetitions; }
    const SDictionary<CardRarityData*, int>& BaseDeck() const { return baseDeck; }
    const SDictionary<CardRarityData*, RangeInt>& RarityPowers() const { return rarityPowers; }
    const LocalizedString& TitleLStr() const { return titleLStr; }
    const LocalizedString& UnlockMessageLStr() const { return unlockMessageLStr; }

    /// The player level (from 1) that unlocks the mode: the remote value, or 6 when it is negative. Read each call.
    static int UnlockLevel();
    /// At the unlock level and not unlocked yet.
    static bool CanBeUnlocked(int playerLevel);
    int NumberOfMatches() const { return static_cast<int>(matchSettings.size()); }
    int TotalPoints() const;
    /// The last stage, in authored order, open at these points; the empty stage when none is.
    Ascendion::UI::ChestSettings GetChestSettings(int points) const;
    /// A run's final reward: a share of the points' gem budget as gems (first, even when 0), then rewards bought at
    /// random with the rest, each at most once, while the budget pays for one. The gems are a new reward; the bought
    /// ones are the authored rewards, which the settings keep.
    std::vector<std::shared_ptr<::Reward>> GetRewards(int points) const;

    void Fields(Archive& archive) override;
};

}  // namespace Ascension::Data
