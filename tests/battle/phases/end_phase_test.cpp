/*
 * Checks the win reward as plain arithmetic on EndPhase's static functions, with a save store
 * awake because the income boost is read from the save.
 */
#include <gtest/gtest.h>

#include "battle/phases/end_phase.h"
#include "core/saves/save_fixture.h"
#include "core/saves/save_load_manager.h"

namespace {

using TournamentBattle::Phases::EndPhase;

class WinPayout : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Wake();
    }
};

TEST_F(WinPayout, PaysTwentyThenTenTwiceThenFivePerSurvivingCard) {
    struct Case {
        int cards, multiplier, expected;
    };
    // Six cards give 20 + 10 + 10 + 5 + 5 + 5 = 55, and the multiplier applies to the sum: 110.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 20}, Case{3, 1, 40}, Case{6, 1, 55}, Case{6, 2, 110}})
        EXPECT_EQ(EndPhase::GetRewardByAliveCards(c.cards, c.multiplier), c.expected) << c.cards << " cards";
}

TEST_F(WinPayout, TheIncomeBoostRaisesEachCardsShareRoundedUp) {
    SaveLoadManager::Instance().shopSave.starterPackBought = true;
    // The index counts from zero, so index 3 is the fourth card, whose 5 becomes 6.
    EXPECT_EQ(EndPhase::GetRewardByCardIndex(0, 1), 24);
    EXPECT_EQ(EndPhase::GetRewardByCardIndex(3, 1), 6);
    EXPECT_EQ(EndPhase::GetRewardByAliveCards(3, 2), 2 * (24 + 12 + 12));
}

}  // namespace
