/*
 * Checks the rules that decide when the next pool opens, which packs hold a hit, what duplicates
 * sell for and which promo box comes next. The fixture answers the hit count from a plain field,
 * so a test can put the player on either side of a threshold without owning cards. The pools form
 * one chain, M1, M2, M3 and then D1, in which D1 belongs to the next set. The final test covers
 * the pure window arithmetic and needs no fixture.
 */
#include <gtest/gtest.h>

#include "collection/economy/economy_fixture.h"
#include "collection/unlock/hit_distribution_window.h"
#include "collection/unlock/pack_pool_util.h"
#include "collection/unlock/promo_box_util.h"

namespace {

/// The hits the player owns, as the collection section would count them.
class UnlockRulesTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The field is read on each call, so a test may change hits at any point and the next
        // query sees it.
        PackPoolUtil::links.calculateHitsAmount = [this](const PackPool&) { return hits; };
    }

    static bool Unlocks(PackPool*& next) { return PackPoolUtil::CanUnlockPackPool(next); }

    static PromoBoxData* UnlockedBox(const std::vector<const PromoBoxData*>& opened = {}) {
        PromoBoxData* box = nullptr;
        // The out parameter is used only when the rule says yes; a refusal becomes a null pointer,
        // which the tests can compare directly.
        return PromoBoxUtil::UnlocksPromoBox(opened, box) ? box : nullptr;
    }

    int hits = 0;
};

TEST_F(UnlockRulesTest, ThePoolOpensWithEnoughHitsAndTheLastPoolOfTheLastSetNever) {
    PackPool* next = nullptr;
    hits = 1;
    EXPECT_FALSE(Unlocks(next));
    // A refusal leaves the caller's pointer as it was, here still null.
    EXPECT_EQ(next, nullptr);
    hits = 2;
    EXPECT_TRUE(Unlocks(next));
    EXPECT_EQ(next, Pool("M2"));
    EXPECT_TRUE(log.Has("HitAmount M1: 2/6"));
    EXPECT_EQ(PackPoolUtil::CachedPools().size(), 4u);

    PlaceAt("M3", 0);
    EXPECT_TRUE(Unlocks(next));
    EXPECT_EQ(next, Pool("D1"));
    PlaceAt("D1", 0);
    // D1 has no successor, so even 99 hits open nothing.
    hits = 99;
    EXPECT_FALSE(Unlocks(next));
}

TEST_F(UnlockRulesTest, PoolsFollowAcrossSetsAndGlobalIndicesClampToTheEnds) {
    EXPECT_EQ(PackPoolUtil::GetNextPackPool(Pool("M2")), Pool("M3"));
    EXPECT_EQ(PackPoolUtil::GetNextPackPool(Pool("M3")), Pool("D1"));
    EXPECT_EQ(PackPoolUtil::GetNextPackPool(Pool("D1")), nullptr);
    EXPECT_TRUE(PackPoolUtil::IsLastPoolOfItsSet(*Pool("M3")));
    EXPECT_FALSE(PackPoolUtil::IsLastPoolOfItsSet(*Pool("M1")));
    // Indices 0 to 3 run through the pools of both sets in order. -3 is raised to 0 and 40 is
    // lowered to 3.
    const std::pair<int, const char*> cases[] = {{-3, "M1"}, {0, "M1"}, {2, "M3"}, {3, "D1"}, {40, "D1"}};
    for (const auto& [index, pool] : cases) EXPECT_EQ(PackPoolUtil::GetPackPoolByGlobalIndex(index), Pool(pool));
}

TEST_F(UnlockRulesTest, APackOfTheCurrentPoolFollowsTheScheduleUntilItIsUsedUp) {
    const std::vector<int> schedule = {1, 5, 9, 13, 19, 23};
    // The counter is passed by reference and advanced by the number of positions the pack takes,
    // so each call below starts from what the previous one left.
    int counter = 4;
    // A super pack takes two numbers: 4 and 5, so it holds the hit at 5.
    EXPECT_TRUE(PackPoolUtil::IsHitPack(*Pack("M1", true), schedule, counter));
    EXPECT_EQ(counter, 6);
    EXPECT_FALSE(PackPoolUtil::IsHitPack(*Pack("M1"), schedule, counter));
    EXPECT_EQ(counter, 7);
    counter = 19;
    EXPECT_TRUE(PackPoolUtil::IsHitPack(*Pack("M1"), schedule, counter));

    // Past the schedule, and for other pools' packs, chance decides: about one pack in five.
    int past = 0, other = 0;
    for (int i = 0; i < 2000; ++i) {
        counter = 30;
        past += PackPoolUtil::IsHitPack(*Pack("M1"), schedule, counter) ? 1 : 0;
        // A fresh counter in each round, so the check below proves for every call that a pack from
        // another pool does not move the position.
        int untouched = 2;
        other += PackPoolUtil::IsHitPack(*Pack("M2"), schedule, untouched) ? 1 : 0;
        EXPECT_EQ(untouched, 2);
    }
    // With 2000 packs the share has a standard deviation of about 0.009, so a tolerance of 0.04 is
    // more than four deviations wide.
    EXPECT_NEAR(past / 2000.0, 0.2, 0.04);
    EXPECT_NEAR(other / 2000.0, 0.2, 0.04);
}

TEST_F(UnlockRulesTest, AScheduledAnswerTakesNoRandomDraw) {
    const std::vector<int> schedule = {1, 5, 9, 13, 19, 23};
    Random::Seed(11);
    int counter = 0;
    PackPoolUtil::IsHitPack(*Pack("M1"), schedule, counter);
    // If the call above had drawn, this would be the second value after the seed and would differ
    // from the first one drawn below. Position 0 is no hit, so a scheduled "no" is covered.
    const float next = Random::Value();
    Random::Seed(11);
    EXPECT_EQ(Random::Value(), next);
}

TEST_F(UnlockRulesTest, DuplicatesSellByTheirKindInTheOpenedPacksPool) {
    // The price depends on the pool of the pack being opened. Without one the value is 0 and the
    // log says why.
    EXPECT_EQ(PackPoolUtil::CalculateDuplicateSellValue(*Card(1)), 0);
    EXPECT_TRUE(log.Has("CurrentPack is null!!!"));
    Collection().currentPack = SaveScriptable<CardPackData>(Pack("M1")->guid);
    EXPECT_EQ(PackPoolUtil::CalculateDuplicateSellValue(*Card(2)), 50);
    EXPECT_EQ(PackPoolUtil::CalculateDuplicateSellValue(*Card(3)), 25);
    EXPECT_EQ(PackPoolUtil::CalculateDuplicateSellValue(*Card(4)), 0);
}

TEST_F(UnlockRulesTest, APoolsPromoBoxUnlocksOnceThePlayerMovesOnOrCanMoveOn) {
    PlaceAt("M2", 3);
    // The player is already in M2, so M1's box is due even with no hits. Once it has been opened
    // nothing is left, because M2's own box requires being able to move on.
    EXPECT_EQ(UnlockedBox(), Box("M1"));
    EXPECT_EQ(UnlockedBox({Box("M1")}), nullptr);
    EXPECT_TRUE(log.Has("CANNOT UNLOCK PROMOBOX"));
    // A box waiting in the queue counts as handed out, so it is not offered twice even though the
    // opened list is empty.
    Collection().promoBoxesQueue.emplace_back(Box("M1")->guid);
    EXPECT_EQ(UnlockedBox(), nullptr);

    hits = 2;
    EXPECT_EQ(UnlockedBox({Box("M1")}), Box("M2"));
    // From the last pool of a set, the next set opens: that pool's box comes first.
    PlaceAt("M3", 12);
    EXPECT_EQ(UnlockedBox({Box("M1"), Box("M2")}), Box("M3"));
}

TEST_F(UnlockRulesTest, TheLastPoolOfTheLastSetGivesItsBoxOnceItsScheduleIsDone) {
    PlaceAt("D1", 22);
    Collection().hitPacks = {1, 5, 9, 13, 19, 23};
    // Position 22 is one short of the end mark 23. No box of the earlier set is offered either,
    // although none is listed as opened.
    EXPECT_EQ(UnlockedBox(), nullptr);
    Collection().hitTimelineCounter = 23;
    EXPECT_EQ(UnlockedBox(), Box("D1"));
    EXPECT_EQ(UnlockedBox({Box("D1")}), nullptr);
}

TEST(HitDistributionWindow, TheWindowFollowsTheCounterAndStaysInsideTheSchedule) {
    struct Case {
        int counter, last, start, end;
    };
    // A window of 15 starts 15 / 2 = 7 before the counter: 20 gives 13 to 28, with the end
    // excluded. Near the start it is held at 0, and near the end it slides back so that it stops
    // at last + 1, as with 26 to 41. A schedule shorter than the window is covered whole, 0 to 9.
    for (const Case& c : {Case{3, 40, 0, 15}, Case{20, 40, 13, 28}, Case{38, 40, 26, 41}, Case{2, 8, 0, 9}}) {
        const HitDistributionWindow window = HitDistributionWindow::Around(15, c.counter, c.last);
        EXPECT_EQ(window.start, c.start) << c.counter;
        EXPECT_EQ(window.end, c.end) << c.counter;
    }
}

}  // namespace
