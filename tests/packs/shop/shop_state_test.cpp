/*
 * Checks the rules of the shop state: which packs stand on the shelf, what buying changes, which
 * unlock is announced on entry, and how packs and promo boxes fly to an opening. The tests prepare
 * the save, and where unlocks matter the collection hooks, before Open, because entering the shop
 * already acts on them. Results are read from the save, the scene objects and the recorded popup
 * names. The flight tests add a placeholder object as the target.
 */
#include "packs/shop/shop_state.h"

#include <gtest/gtest.h>

#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "core/camera/camera_manager.h"
#include "core/saves/sections/collection_save.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "packs/shop/shop_fixture.h"

namespace {

// The tests that give 500 stay clear of the first-visit top-up, which only raises balances below
// 125.
void Give(SaveLoadManager& store, int money) {
    store.playerSave.SetCurrency(*CurrencyManager::GetCurrency<::Money>(), money, false);
}

TEST_F(ShopTest, TheCurrentBoxEmptiesAPackAtATimeAndRefillsAfterAWholeBox) {
    struct Case {
        int pool, counter;
        std::vector<int> shown;
    };
    // The current box shows 4 minus the counter's remainder by 4: counter 3 leaves 1, counter 4
    // starts a full box again, and counter 5 leaves 3. In the last row pool 1 is current, so box 0
    // is already used up, box 1 has 4 - 2 = 2 and box 2 is untouched.
    for (const Case& c : {Case{0, 0, {4, 4, 4}}, Case{0, 3, {1, 4, 4}}, Case{0, 4, {4, 4, 4}}, Case{0, 5, {3, 4, 4}},
                          Case{1, 2, {0, 2, 4}}}) {
        Open([&](SaveLoadManager& store) {
            Give(store, 500);
            store.collectionSave.currentPackPoolIndex = c.pool;
            store.collectionSave.hitTimelineCounter = c.counter;
        });
        SCOPED_TRACE(testing::Message() << "pool " << c.pool << ", counter " << c.counter);
        EXPECT_EQ(Shown(), c.shown);
        // The frontmost pack shown is the one that flies.
        CardPackBox& current = *boxes[c.pool];
        // Packs disappear from index 0 upwards, so with one shown the current pack is at 4 - 1 =
        // 3. The current box shows at least one pack in each row, which keeps the index within the
        // four graphics.
        EXPECT_EQ(current.CurrentPack(), current.packsGraphics[Capacity - c.shown[c.pool]].Get());
        EXPECT_EQ(boxes[0]->PackData(), Pack("A"));
        EXPECT_EQ(boxes[1]->PackData(), Pack("B"));
    }
}

TEST_F(ShopTest, EnteringSlidesTheCurrentBoxForwardAndShowsItsPrice) {
    std::vector<CardPackData*> selected;
    // Added before Open, because the selection happens on entering. Comparing the whole list also
    // checks that the pack is announced once.
    ShopState::OnPackSelected.Add(this, [&](CardPackData& pack) { selected.push_back(&pack); });
    Open([](SaveLoadManager& store) {
        Give(store, 500);
        store.collectionSave.currentPackPoolIndex = 1;
    });
    RunSeconds(0.5f);
    ShopState::OnPackSelected.RemoveAll(this);
    EXPECT_EQ(selected, std::vector<CardPackData*>{Pack("B")});
    EXPECT_EQ(shop->SelectedBox(), boxes[1]);
    EXPECT_NEAR(boxes[1]->GetObject().transform.Position().z, shop->selectedZOffset, 1e-4f);
    EXPECT_NEAR(boxes[0]->GetObject().transform.Position().z, 0, 1e-4f);
    EXPECT_EQ(price->Text(), "60");

    // Leaving puts the box back in its place.
    Leave();
    EXPECT_NEAR(boxes[1]->GetObject().transform.Position().z, 0, 1e-4f);
}

TEST_F(ShopTest, BuyingWithExactlyThePricePaysStoresThePackAndLeavesForTheOpening) {
    Open([](SaveLoadManager& store) {
        Give(store, 50);
        // With the tutorial unfinished, the 50 would be topped up to 125 and the test would no
        // longer pay with exactly the price.
        store.playerSave.CompleteTutorial();
    });
    RunSeconds(0.5f);
    // Raised beforehand so that the check below shows the purchase clearing it.
    RvSuperPack::SetCurrentPackIsGift(true);
    int bought = 0;
    ShopState::OnPackBought.Add(this, [&] { ++bought; });
    ASSERT_TRUE(buy->Interactable());
    shop->BuyAndUnpackCurrentPack();
    ShopState::OnPackBought.RemoveAll(this);

    const SaveLoadManager& store = SaveLoadManager::Instance();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(RvSuperPack::CurrentPackIsGift());
    EXPECT_EQ(store.collectionSave.currentPack.g, "pack-A");
    // The phase is saved as Unpack although the change of state cannot take place in this scene,
    // so the saved phase and the live state differ here.
    EXPECT_EQ(store.playerSave.GetGameLoopPhase(), GameLoopPhase::Unpack);
    // No pack opening in this scene: the manager says so and the shop stays.
    EXPECT_TRUE(log.Has("State machine doesn't contains state"));
    EXPECT_EQ(GameStateManager::State(), shop);
    // Money no longer covers the pack.
    EXPECT_FALSE(buy->Interactable());
}

TEST_F(ShopTest, AnUnlockedPromoBoxIsTheOnlyPopupAndThePoolWaitsForALaterEntry) {
    int poolChecks = 0;
    // Offers BoxA only while no box has been opened. Adding "box-A" to the opened boxes later
    // makes the same hook answer no.
    CollectionHooks::unlocksPromoBox = [](const std::vector<PromoBoxData*>& opened, PromoBoxData*& box) {
        box = opened.empty() ? Box("BoxA") : nullptr;
        return box != nullptr;
    };
    // This hook offers pool B whenever it is asked, so a count of 0 shows that the promo box comes
    // first and the pool is not even asked about.
    CollectionHooks::canUnlockPackPool = [&](PackPool*& pool) {
        ++poolChecks;
        pool = Pool("B");
        return true;
    };
    Open([](SaveLoadManager& store) { Give(store, 500); });
    RunSeconds(0.5f);
    EXPECT_EQ(popups, (std::vector<std::string>{"home tab", "promo box box-A"}));
    EXPECT_EQ(poolChecks, 0);
    const CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    ASSERT_EQ(collection.promoBoxesQueue.size(), 1u);
    EXPECT_EQ(collection.promoBoxesQueue[0].g, "box-A");

    // Once the box is opened the next entry finds the pool, and the shop restarts itself to say so.
    SaveLoadManager::Instance().collectionSave.promoBoxSave.unpackedBoxes.emplace_back("box-A");
    popups.clear();
    ComeBack();
    EXPECT_EQ(popups, std::vector<std::string>{"pool B"});
    // The hook would say yes again, so a count of 1 also shows that the shop's restart of itself
    // does not ask a second time.
    EXPECT_EQ(poolChecks, 1);
}

TEST_F(ShopTest, OpenedPromoBoxesLoseTheirLidAndWrap) {
    Open([](SaveLoadManager& store) {
        Give(store, 500);
        store.collectionSave.promoBoxSave.unpackedBoxes.emplace_back("box-A");
    });
    // The models follow the list of opened boxes in the save, by guid: the first has lost both
    // parts, while the second keeps its lid. One unopened box is enough for AllPromoBoxesUnpacked
    // to be false.
    EXPECT_FALSE(shop->promoBoxes[0]->TopBox->ActiveSelf());
    EXPECT_FALSE(shop->promoBoxes[0]->Plastic->ActiveSelf());
    EXPECT_TRUE(shop->promoBoxes[1]->TopBox->ActiveSelf());
    EXPECT_EQ(shop->promoBoxes[1]->Data(), Box("BoxB"));
    EXPECT_FALSE(shop->AllPromoBoxesUnpacked());
}

TEST_F(ShopTest, AnUnlockedPoolOfTheSetBecomesCurrentWithAPopup) {
    // Offers B only while pool 0 is current. Once the shop has moved to pool 1 the answer is no,
    // so a further entry cannot unlock B again.
    CollectionHooks::canUnlockPackPool = [](PackPool*& pool) {
        pool = SaveLoadManager::Instance().collectionSave.currentPackPoolIndex == 0 ? Pool("B") : nullptr;
        return pool != nullptr;
    };
    std::vector<PackPool*> unlocked;
    ShopState::OnPackPoolUnlocked.Add(this, [&](PackPool& pool) { unlocked.push_back(&pool); });
    Open([](SaveLoadManager& store) {
        Give(store, 500);
        store.collectionSave.hitTimelineCounter = 7;
    });
    RunSeconds(0.5f);
    ShopState::OnPackPoolUnlocked.RemoveAll(this);
    const CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    EXPECT_EQ(unlocked, std::vector<PackPool*>{Pool("B")});
    EXPECT_EQ(popups, std::vector<std::string>{"pool B"});
    EXPECT_EQ(collection.currentPackPoolIndex, 1);
    // The counter belongs to the current pool: the 7 from pool A is dropped, so B's box starts
    // full and A's box is empty.
    EXPECT_EQ(collection.hitTimelineCounter, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 4, 4}));
}

TEST_F(ShopTest, APoolOfTheNextSetOpensTheSetWithItsTwoPopupsAndNoPoolPopup) {
    // Pool C belongs to set Second, so accepting it means changing the set. The hook stops
    // offering it as soon as the set index is 1.
    CollectionHooks::canUnlockPackPool = [](PackPool*& pool) {
        pool = SaveLoadManager::Instance().collectionSave.currentSetIndex == 0 ? Pool("C") : nullptr;
        return pool != nullptr;
    };
    Open([](SaveLoadManager& store) {
        Give(store, 500);
        store.collectionSave.currentPackPoolIndex = 1;
        store.playerSave.SetGameLoopPhase(GameLoopPhase::BinderGame);
    });
    RunSeconds(0.5f);
    const SaveLoadManager& store = SaveLoadManager::Instance();
    EXPECT_EQ(popups, (std::vector<std::string>{"set completed", "new set"}));
    EXPECT_EQ(store.collectionSave.currentSetIndex, 1);
    // The pool index counts within a set, so it goes from 1 back to 0, where C is the first pool
    // of the new set. The saved phase also returns from BinderGame to Home.
    EXPECT_EQ(store.collectionSave.currentPackPoolIndex, 0);
    EXPECT_EQ(store.playerSave.GetGameLoopPhase(), GameLoopPhase::Home);
    EXPECT_EQ(boxes[0]->PackData(), Pack("C"));
}

}  // namespace

namespace {

TEST_F(ShopTest, TheBoughtPackFliesToTheOpeningAndAShelfPromoBoxGoesBackAfterItsFlight) {
    Open([](SaveLoadManager& store) { Give(store, 500); });
    RunSeconds(0.5f);
    Object* destination = nullptr;
    // The placeholder has a position, a turn and a scale all different from the defaults, so that
    // taking over its pose, or giving it up again, can be seen.
    world->Build([&] {
        destination = &Object::Create("Unpack Placeholder");
        destination->transform.SetPosition({3, 40, -20});
        destination->transform.SetEulerAngles({0, 30, 0});
        destination->transform.SetLocalScale(glm::vec3(2));
    });
    CardPackGraphic& pack = *shop->SelectedBox()->CurrentPack();
    shop->MovePackToUnpackPosition(*destination);
    RunSeconds(shop->packJumpDuration / 2);
    EXPECT_GT(pack.GetObject().transform.Position().y, 20) << "the pack rises on its way";
    // The extra 0.05 s makes sure that the flight has ended despite the rounding to whole frames.
    RunSeconds(shop->packJumpDuration / 2 + 0.05f);
    const glm::vec3 landed = pack.GetObject().transform.Position();
    EXPECT_NEAR(glm::distance(landed, glm::vec3(3, 40, -20)), 0, 1e-3f);
    EXPECT_NEAR(pack.GetObject().transform.EulerAngles().y, 30, 1e-2f);

    PromoBoxGraphic& model = *shop->promoBoxes[1];
    const glm::vec3 shelf = model.GetObject().transform.Position();
    shop->MovePromoBoxToUnpackPosition(*Box("BoxB"), *destination);
    // At 0.9 of the flight the box is still well away from the shelf. The next 0.2 brings the
    // total to 1.1, past the end, where it must be back in place at scale 1 and not at the
    // placeholder's 2.
    RunSeconds(shop->packJumpDuration * 0.9f);
    EXPECT_GT(glm::distance(model.GetObject().transform.Position(), shelf), 5);
    RunSeconds(shop->packJumpDuration * 0.2f);
    EXPECT_NEAR(glm::distance(model.GetObject().transform.Position(), shelf), 0, 1e-4f);
    EXPECT_EQ(model.GetObject().transform.LocalScale(), glm::vec3(1));
}

}  // namespace

namespace {

TEST_F(ShopTest, ThePackTakesOffAtTheFirstMiddleStageOfTheMoveIntoTheOpening) {
    Open([](SaveLoadManager& store) { Give(store, 500); });
    RunSeconds(0.5f);
    Object* placeholder = nullptr;
    world->Build([&] { placeholder = &Object::Create("Unpack Placeholder"); });
    placeholder->transform.SetPosition({0, 30, -30});
    ShopState::links.unpackPlaceholder = [&] { return placeholder; };
    CardPackGraphic& pack = *shop->SelectedBox()->CurrentPack();
    const glm::vec3 shelf = pack.GetObject().transform.Position();

    // Only the pack opening's first middle stage starts the flight.
    CameraManager::OnTransitionMiddleStage.Raise(0);
    RunSeconds(0.5f);
    EXPECT_EQ(pack.GetObject().transform.Position(), shelf) << "the shop is still the current state";
    // AwayState takes the part of the pack opening, so the Leave below counts as entering it.
    GameStateManager::links.unpackState = &typeid(AwayState);
    Leave();
    // Measured again after leaving, because the selected box has been put back and its packs with
    // it; the position taken earlier no longer holds.
    const glm::vec3 rest = pack.GetObject().transform.Position();
    CameraManager::OnTransitionMiddleStage.Raise(1);
    RunSeconds(0.5f);
    EXPECT_EQ(pack.GetObject().transform.Position(), rest);
    CameraManager::OnTransitionMiddleStage.Raise(0);
    RunSeconds(shop->packJumpDuration + 0.05f);
    EXPECT_NEAR(glm::distance(pack.GetObject().transform.Position(), glm::vec3(0, 30, -30)), 0, 1e-3f);
}

}  // namespace
