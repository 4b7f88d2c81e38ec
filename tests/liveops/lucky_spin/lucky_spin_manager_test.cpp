/*
 * Follows a spin of the lucky wheel from the draw to the payout and checks when the ticket is
 * spent. BuildNewReward() picks the reward and HandleFlow() then grants it, taking the ticket only
 * if something was given. Each test authors its own wheel through Wheel(), which also wakes the
 * world and hands the player one ticket.
 */
#include <gmock/gmock.h>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/saves/save_load_manager.h"
#include "liveops/feature_world.h"
#include "liveops/lucky_spin/lucky_spin_manager.h"

namespace {

using namespace LuckySpin;

class LuckySpinManagerTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        Write("ScriptableData/Currencies/Money", R"({"type": "Money", "guid": "currency-money"})");
        Write("ScriptableData/Currencies/Ticket", R"({"type": "Ticket", "guid": "currency-ticket"})");
        Write("ScriptableData/Currencies/Gem", R"({"type": "Gem", "guid": "currency-gem"})");
        Write("ScriptableData/Currencies/Trophy", R"({"type": "Trophy", "guid": "currency-trophy"})");
        // Names a wheel file that does not exist yet; Wheel() writes it before the world wakes.
        Write("ScriptableData/GameDesign", R"({"type": "GameDesign",
            "trophyRoadSettings": "ScriptableData/Design/Trophy Road",
            "luckySpinSettings": "ScriptableData/Design/Wheel"})");
    }

    // Takes the pockets as a JSON array and splices it into the settings. The order matters: the
    // file precedes Wake(), and the currencies are loaded and registered before the ticket is
    // credited.
    void Wheel(const std::string& pockets) {
        Write("ScriptableData/Design/Wheel", R"({"type": "LuckySpinSettings", "rewardsWeights": )" + pockets + "}");
        store = &Wake();
        money = Resources::Load<Currency>("ScriptableData/Currencies/Money");
        ticket = Resources::Load<Currency>("ScriptableData/Currencies/Ticket");
        CurrencyManager::Initialize(Resources::LoadAll<Currency>("ScriptableData/Currencies"));
        LuckySpinManager::LinkCardRewards();
        CurrencyManager::ModifyCurrency(*ticket, 1);
    }

    int Balance(const Currency* currency) const { return store->playerSave.GetCurrency(*currency); }

    // These three stay null until Wheel() has run, so Balance() cannot be used before it.
    SaveLoadManager* store = nullptr;
    Currency* money = nullptr;
    Currency* ticket = nullptr;
};

TEST_F(LuckySpinManagerTest, ATicketSpinSpendsTheTicketInTheSameStepAsItPays) {
    // A single pocket makes the draw certain, whatever its weight.
    Wheel(R"([{"reward": {"type": "CurrencyReward", "currency": "ScriptableData/Currencies/Money", "amount": 150},
        "weight": 1}])");
    EXPECT_EQ(LuckySpinManager::GetSpinMode(), SpinMode::Ticket);
    ASSERT_NE(LuckySpinManager::BuildNewReward(), nullptr);
    EXPECT_EQ(Balance(ticket), 1) << "the draw alone spends nothing: a quit in mid-spin keeps the ticket";
    EXPECT_TRUE(LuckySpinManager::HandleFlow(true));
    EXPECT_EQ(Balance(ticket), 0);
    EXPECT_EQ(Balance(money), 150);
    // With the last ticket gone the mode falls back to Rv.
    EXPECT_EQ(LuckySpinManager::GetSpinMode(), SpinMode::Rv);
}

TEST_F(LuckySpinManagerTest, ACardRewardWithNoCardToGiveGrantsNothingAndKeepsTheTicket) {
    Wheel(R"([{"reward": {"type": "LuckySpinCardReward", "cardType": 1}, "weight": 1}])");
    ASSERT_NE(LuckySpinManager::BuildNewReward(), nullptr);
    // The world has no cards, so the drawn reward has nothing to hand over. HandleFlow() reports
    // that with false, and neither the balance nor the card queue may change.
    EXPECT_TRUE(LuckySpinManager::GetShinyNewCards().empty());
    EXPECT_FALSE(LuckySpinManager::HandleFlow(true));
    EXPECT_EQ(Balance(ticket), 1);
    EXPECT_TRUE(store->collectionSave.singleCardsQueue.empty());
}

}  // namespace
