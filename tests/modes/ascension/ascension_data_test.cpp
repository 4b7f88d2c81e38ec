#include <gmock/gmock.h>

#include "collection/catalogue/card_data.h"
#include "collection/rewards/reward.h"
#include "core/remote/dvr.h"
#include "core/saves/save_load_manager.h"
#include "liveops/feature_world.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/prematch_phases.h"

namespace {

using namespace Ascension;
using Data::AscensionCardData;

class AscensionDataTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        Write("ScriptableData/GameDesign",
              R"({"type": "GameDesign", "ascensionSettings": "ScriptableData/Design/Ascension"})");
        Write("ScriptableData/Design/Ascension", R"({"type": "AscensionSettings", "currencyAmount": 40,
            "rewardGemsRange": {"min": 100, "max": 200}, "rewardsPricesGems": [
                {"reward": {"type": "PlainReward", "text": "Box", "amount": 1}, "gemsPrice": 100},
                {"reward": {"type": "PlainReward", "text": "Pack", "amount": 2}, "gemsPrice": 20},
                {"reward": {"type": "PlainReward", "text": "Chest", "amount": 3}, "gemsPrice": 200}],
            "chestsSettings": [{"availableAtPoints": 100}, {"availableAtPoints": 300}, {"availableAtPoints": 200}],
            "matchSettings": [
                {"prematchPhase": {"type": "PerkSelectionPhase", "abilitiesAccepted": ["ScriptableData/Abilities/Burn"]},
                 "victoryPoints": 50, "opponentDeckPwrRange": {"min": 80, "max": 120}},
                {"prematchPhase": {"type": "CardsSwitchPhase", "cardsToSwitch": [{}]}, "victoryPoints": 70}]})");
        Write("ScriptableData/Abilities/Burn", R"({"type": "TournamentBattleAbility", "guid": "ability-burn"})");
        Write("ScriptableData/Cards/Tuffet", R"({"type": "CardData", "guid": "card-tuffet", "baseRealPower": 95,
            "ability": "ScriptableData/Abilities/Burn"})");
        Write("ScriptableData/Ascension/Perks/Sharp", R"({"type": "PowerPerk", "guid": "perk-sharp",
            "affectedAbility": "ScriptableData/Abilities/Burn", "powerIncreasePercent": 10})");
        Write("ScriptableData/Ascension/Perks/Sharper", R"({"type": "PowerPerk", "guid": "perk-sharper",
            "affectedAbility": "ScriptableData/Abilities/Burn", "powerIncreasePercent": 50})");
        save = &Wake().ascensionSave;
    }

    void TearDown() override {
        AscensionSave::OnBought.RemoveAll(this);
        FeatureWorldTest::TearDown();
    }

    static const Data::AscensionSettings& Settings() {
        return *Resources::Load<Data::AscensionSettings>("ScriptableData/Design/Ascension");
    }
    static CardData& Tuffet() { return *Resources::Load<CardData>("ScriptableData/Cards/Tuffet"); }
    static Perks::Perk& Perk(const std::string& name) {
        return *Resources::Load<Perks::Perk>("ScriptableData/Ascension/Perks/" + name);
    }

    AscensionSave* save = nullptr;
};

TEST_F(AscensionDataTest, TheSettingsLoadTheirMatchesWithTheirOffers) {
    const auto& settings = Settings();
    ASSERT_EQ(settings.NumberOfMatches(), 2);
    EXPECT_EQ(settings.TotalPoints(), 120);
    EXPECT_EQ(settings.CurrencyAmount(), 40);
    EXPECT_EQ(settings.MaxAbilityRepetitions(), 2);
    EXPECT_EQ(settings.matchSettings[0].OpponentDeckPowerRange().max, 120);
    auto* perks = dynamic_cast<Phases::PerkSelectionPhase*>(settings.matchSettings[0].PrematchPhase());
    ASSERT_NE(perks, nullptr);
    EXPECT_EQ(perks->abilitiesAccepted.size(), 1u);
    EXPECT_NE(dynamic_cast<Phases::CardsSwitchPhase*>(settings.matchSettings[1].PrematchPhase()), nullptr);
}

TEST_F(AscensionDataTest, TheChestStageIsTheLastOpenOneInAuthoredOrder) {
    EXPECT_EQ(Settings().GetChestSettings(99), Ascendion::UI::ChestSettings{});
    EXPECT_EQ(Settings().GetChestSettings(250).AvailableAtPoints(), 200) << "not the highest threshold";
    EXPECT_EQ(Settings().GetChestSettings(150).AvailableAtPoints(), 100);
}

TEST_F(AscensionDataTest, TheFinalRewardPaysAShareAsGemsAndBuysWhatTheRestAffordsOnce) {
    // 72 of 120 points is 0.6 of the range: a budget of 160, 48 of it as gems and 112 for priced rewards, which buy
    // either the box (leaving 12) or the pack (leaving 92), after which the other is out of reach.
    for (int run = 0; run < 20; ++run) {
        const auto rewards = Settings().GetRewards(72);
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0]->Amount(), 48);
        const int bought = rewards[1]->Amount();
        EXPECT_TRUE(bought == 1 || bought == 2) << bought;
    }
    const auto least = Settings().GetRewards(0);
    ASSERT_EQ(least.size(), 2u) << "no points: 30 gems, and the 70 left buy only the pack";
    EXPECT_EQ(least[0]->Amount(), 30);
    EXPECT_EQ(least[1]->Amount(), 2);
}

TEST_F(AscensionDataTest, ANegativeRemoteUnlockLevelFallsBackToSix) {
    for (auto [remote, level] : {std::pair{-1, 6}, {0, 0}, {4, 4}}) {
        DVR::AscensionUnlockCohorix().SetValue(remote);
        EXPECT_EQ(Data::AscensionSettings::UnlockLevel(), level) << remote;
    }
    EXPECT_TRUE(Data::AscensionSettings::CanBeUnlocked(4));
    save->SetIsUnlocked(true);
    EXPECT_FALSE(Data::AscensionSettings::CanBeUnlocked(4));
}

TEST_F(AscensionDataTest, APlayerCardsCopyTakesTheFirstPerkForItsAbilityAndTheAuthoredCardStays) {
    save->BuyNewGame({AscensionCardData(Tuffet(), 95, true), AscensionCardData(Tuffet(), 95, false)});
    save->AddPerk(Perk("Sharp"));
    save->AddPerk(Perk("Sharper"));
    EXPECT_EQ(save->PlayerDeck()[0].CardData()->BaseRealPower(), 105) << "95 + ceil(9.5)";
    EXPECT_EQ(save->PlayerDeck()[1].CardData()->BaseRealPower(), 95) << "an opponent card takes no perk";
    EXPECT_EQ(Tuffet().BaseRealPower(), 95);
}

TEST_F(AscensionDataTest, ARunAndItsPendingCardSwitchComeBackAfterARestart) {
    int bought = 0;
    AscensionSave::OnBought.Add(this, [&] { ++bought; });
    save->BuyNewGame({AscensionCardData(Tuffet(), 60, true), AscensionCardData(Tuffet(), 70, true)});
    save->SwitchCards({&save->PlayerDeck()[0]}, {AscensionCardData(Tuffet(), 80, true)});
    auto offer = std::make_unique<Phases::Save::CardsSwitchPhaseSave>();
    offer->cardsToSwitch = {save->PlayerDeck()[0]};
    offer->firstPair = {AscensionCardData(Tuffet(), 90, true)};
    save->SetPhaseSave(std::move(offer));
    save->AddPerk(Perk("Sharp"));
    save->PreSaveMatchProgression();
    EXPECT_EQ(bought, 1);
    RunFrames(1);

    world.reset();
    AscensionSave& restarted = Wake().ascensionSave;
    EXPECT_TRUE(restarted.Bought());
    EXPECT_TRUE(restarted.FirstPurchaseDone());
    EXPECT_EQ(restarted.MatchIdx(), 1);
    EXPECT_FALSE(restarted.GameCompleted());
    ASSERT_EQ(restarted.PlayerDeck().size(), 2u);
    EXPECT_EQ(restarted.PlayerDeck()[0].RealPower(), 70);
    EXPECT_EQ(restarted.PlayerDeck()[1].RealPower(), 80);
    auto* pending = dynamic_cast<Phases::Save::CardsSwitchPhaseSave*>(restarted.PhaseSave());
    ASSERT_NE(pending, nullptr);
    ASSERT_EQ(pending->cardsToSwitch.size(), 1u);
    EXPECT_EQ(pending->cardsToSwitch.front(), restarted.PlayerDeck().front()) << "an equal copy, not the same object";
    EXPECT_NE(&pending->cardsToSwitch.front(), &restarted.PlayerDeck().front());
    EXPECT_EQ(pending->firstPair.front().RealPower(), 90);
    EXPECT_THAT(restarted.Perks(), ::testing::ElementsAre(&Perk("Sharp")));
    restarted.PreSaveMatchProgression();
    EXPECT_TRUE(restarted.GameCompleted());
    restarted.EndGame();
    EXPECT_FALSE(restarted.Bought());
}

}  // namespace
