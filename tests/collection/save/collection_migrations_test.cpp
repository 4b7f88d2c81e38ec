/*
 * Brings saves of an older layout up to the present one and checks what the save holds afterwards:
 * owned cards, gadgets, position, hit schedule and promo box progress. Most tests call a single
 * rule through Rules(), while one starts at version 0 and lets CheckVersionUpdate run the chain.
 * The step table is static, so the fixture fills it before a test and empties it afterwards.
 * Seeding Random makes the drawn packs and schedules repeatable.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/global_data.h"
#include "collection/collection_fixture.h"

namespace {

class CollectionMigrationsTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        LinkCollectionSave();
    }
    void TearDown() override {
        // The links are static and outlive the test, so the start hook and the steps go back to
        // null; a later test with another fixture would otherwise still find them.
        CollectionSave::links.start = nullptr;
        for (auto& step : CollectionSave::links.steps) step = nullptr;
        CollectionTest::TearDown();
    }

    static CollectionSave::SetData SetOf(std::initializer_list<const char*> cards,
                                         std::initializer_list<const char*> promoCards, bool gadget) {
        CollectionSave::SetData set;
        for (const char* name : cards) set.collection.push_back(Card(name)->GetSave<CardData>());
        for (const char* name : promoCards) set.promoCards.push_back(Card(name)->GetSave<CardData>());
        // A set built here, even an empty one, also carries a reference to a card that is gone, so
        // a step has to cope with a guid it can't resolve.
        set.collection.push_back(SaveScriptable<CardData>("a card since deleted"));
        if (gadget) set.gadgets.push_back(Gadget()->GetSave<GadgetData>());
        return set;
    }
};

TEST_F(CollectionMigrationsTest, PerSetListsBecomeOneOwnedMapWithoutNewCards) {
    save.setDataList = {SetOf({"C1", "H1"}, {"Promo1"}, true), SetOf({"D1"}, {}, false), SetOf({}, {}, false)};
    Rules().ToRandomizedProgression();
    // The position follows from the number of legacy sets: three entries give index 3 - 1 = 2.
    EXPECT_EQ(save.currentSetIndex, 2);
    EXPECT_EQ(Owned(), (std::set<const CardData*>{Card("C1"), Card("H1"), Card("Promo1"), Card("D1")}));
    EXPECT_EQ(Rules().GetCardUpgradesAmount(Card("H1")), 0);
    EXPECT_TRUE(save.newCards.empty());
    EXPECT_TRUE(save.setDataList.empty());
    // The gadget is kept but belongs to set 0, while the position is now set 2, so it is not among
    // the current ones.
    EXPECT_EQ(Rules().GetCurrentGadgets().size(), 0u);
    EXPECT_EQ(Rules().GetGadgetsBySetIndex(0), std::vector{Gadget()});
}

TEST_F(CollectionMigrationsTest, AVersion0SaveIsReplayedIntoThePoolProgressionAndEndsAtVersion4) {
    save.version = 0;
    save.setDataList = {SetOf({"C1"}, {}, false), SetOf({"D1"}, {}, false), SetOf({}, {}, false)};
    save.packIndex = 0;
    save.packsQueue = {Pack("M1Super")->GetSave<CardPackData>()};
    int boxes = 0;
    CollectionHooks::unlocksPromoBox = [&](const std::vector<PromoBoxData*>& unpacked, PromoBoxData*& box) {
        box = Box();
        // The && stops before the increment once a box has been unpacked, so boxes counts grants
        // and not calls.
        return unpacked.empty() && ++boxes;
    };
    Random::Seed(4);
    LogCapture log;
    save.CheckVersionUpdate();
    EXPECT_EQ(save.version, 4);
    // The streamed message is evaluated on failure only, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(save.currentSetIndex, 1) << "lowered from 2";
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(log.Has("Simulate open promoBox Box1"));
    EXPECT_TRUE(log.Has("Simulate binderPageCompleted 0"));
    // 81 progression packs over Meadow's two pools, the box and the page rewards own every Meadow common; Dunes,
    // the current set with no legacy packs, was not replayed, so its D1 is gone.
    for (CardData* card : Cards({"C1", "C2", "C3", "C4", "C5", "C6"}))
        EXPECT_TRUE(Rules().HasCard(card)) << card->cardName;
    EXPECT_GT(Rules().GetCardUpgradesAmount(Card("C1")), 10) << "the replayed packs repeat their commons";
    EXPECT_TRUE(Rules().HasCard(Card("Promo1")));
    EXPECT_FALSE(Rules().HasCard(Card("D1")));
    EXPECT_EQ(Rules().GetCurrentGadgets().size(), 0u);
    EXPECT_EQ(save.gadgets.size(), 1u);
    EXPECT_TRUE(save.newCards.empty()) << "every card was sleeved";
    EXPECT_TRUE(save.currentPackCards.empty());
    EXPECT_TRUE(save.packsQueue.empty());
    EXPECT_EQ(save.promoBoxSave.currentPromoBox.g, "box-Box1") << "the last step names the last box opened";
    EXPECT_EQ(player.GetGameLoopPhase(), GameLoopPhase::Unpack);
}

TEST_F(CollectionMigrationsTest, TheLegacyPositionPicksThePoolAndPlacesTheCounterAfterTheOwnedHits) {
    struct Case {
        int packIndex;
        std::vector<const char*> ownedHits;
        bool unlockable;
        int pool;   // after the step
        int packs;  // of the pool whose schedule is drawn
        int hitsCounted;
    };
    const Case cases[] = {
        {25, {"H1", "H2", "H3"}, true, 1, 22, 3},  // the set's last pool: no move, though the hits would open one
        {47, {"H2"}, false, 1, 22, 1},
        {3, {}, false, 0, 20, 0},
        {5, {"H1", "H3"}, true, 1, 20, 2},  // the next pool of the same set opens, counter 0
    };
    for (const Case& c : cases) {
        save = {};
        save.packIndex = c.packIndex;
        // 11 is a marker: it survives only if the step counts no owned hit and opens no new pool.
        save.hitTimelineCounter = 11;
        for (const char* name : c.ownedHits) Rules().AddCardToGlobalCollection(Card(name));
        bool asked = false;
        CollectionHooks::canUnlockPackPool = [&](PackPool*& pool) {
            asked = true;
            pool = c.unlockable ? Pool("M2") : nullptr;
            return c.unlockable;
        };
        // The schedule is the pool's four draws, Range(r + k a, r + (k + 1) a - 1), replayed from the seed.
        Random::Seed(c.packIndex);
        // For 20 packs a is 4 and r is 0, so the draws have the bounds 0 and 3, 4 and 7, 8 and 11,
        // 12 and 15, and the fixed entries are 19 and 23. For 22 packs r is 2, which shifts each
        // bound up by 2 and gives 21 and 25 at the end.
        const int a = c.packs / 5, r = c.packs % 5;
        std::vector<int32_t> schedule;
        for (int k = 0; k < 4; ++k) schedule.push_back(Random::Range(r + k * a, r + (k + 1) * a - 1));
        schedule.insert(schedule.end(), {c.packs - 1, c.packs + a - 1});

        // The same seed again lets the step repeat the test's draws. It must make these four draws
        // first and in this order, or the schedules differ.
        Random::Seed(c.packIndex);
        Rules().ToNewHitDistribution();
        EXPECT_EQ(save.hitPacks, schedule) << c.packIndex;
        EXPECT_EQ(save.currentPackPoolIndex, c.pool) << c.packIndex;
        // Index 47 gives 47 / 20 = 2, capped to pool 1. A changed pool restarts at 0; otherwise
        // the counter is one past the entry of the last counted hit, so three hits give
        // schedule[2] + 1.
        const int expectedCounter = c.pool != (c.packIndex / 20 > 1 ? 1 : c.packIndex / 20) ? 0
                                    : c.hitsCounted > 0 ? schedule[c.hitsCounted - 1] + 1
                                                        : 11;
        EXPECT_EQ(save.hitTimelineCounter, expectedCounter) << c.packIndex;
        EXPECT_EQ(asked, c.packIndex < 20) << "the step asks only outside the set's last pool";
    }
}

TEST_F(CollectionMigrationsTest, TheCurrentPromoBoxIsFilledOnlyWhenMissing) {
    save.promoBoxSave.unpackedBoxes = {Box()->GetSave<PromoBoxData>()};
    Rules().PromoboxUpdate();
    EXPECT_EQ(save.promoBoxSave.currentPromoBox.g, "box-Box1");
    save.promoBoxSave.currentPromoBox = SaveScriptable<PromoBoxData>("another box");
    // The first call may have marked the save, so the flag is cleared to show that the second call
    // writes nothing.
    save.SetDirty(false);
    Rules().PromoboxUpdate();
    EXPECT_EQ(save.promoBoxSave.currentPromoBox.g, "another box");
    EXPECT_FALSE(save.Dirty());
}

TEST_F(CollectionMigrationsTest, OpeningAPromoBoxKeepsItsContentsInTheProgress) {
    Rules().Unpack(Box());
    const PromoBoxSaveData& progress = save.promoBoxSave;
    EXPECT_EQ(progress.currentPromoBox.g, "box-Box1");
    EXPECT_EQ(progress.unpackedBoxes.size(), 1u);
    EXPECT_EQ(progress.packs.size(), 1u);
    EXPECT_EQ(progress.singleCards.size(), 2u);
    EXPECT_EQ(progress.gadgets.size(), 1u);
    EXPECT_EQ(player.GetGameLoopPhase(), GameLoopPhase::PromoBox);
}

}  // namespace
