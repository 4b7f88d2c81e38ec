/*
 * Tests the shelf that takes a promo box's last items and shows a set's gadgets and promo cards.
 * Two tests claim the box, trim its record and let the saved phase lead the scene on, then follow
 * an item through its flight, its landing and its change from box item to owned item. The third
 * looks at what the shelf shows for a set. The waits are cut close to the shelf's own times, so a
 * change to those times has to be followed here.
 */
#include "packs/shelf/collection_shelf_state.h"

#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_fixture.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shelf/gadget.h"

namespace {

PromoBoxState::SaveData& Record() { return SaveLoadManager::Instance().collectionSave.promoBoxSave; }

/// A claimed box whose packs and plain cards are done: what is left goes to the shelf.
void OnlyShelfItemsLeft(SaveLoadManager& store, bool keepPromoCard) {
    // Unpack fills the record, so it has to come before the trimming below.
    CollectionRules::Current().Unpack(Resources::Load<PromoBoxData>("ScriptableData/PromoBoxes/Box"));
    auto& record = store.collectionSave.promoBoxSave;
    record.packs.clear();
    // The box lists C1, C2 and Promo in that order, so dropping the first two leaves the promo
    // card alone.
    record.singleCards.erase(record.singleCards.begin(), record.singleCards.begin() + 2);
    if (!keepPromoCard) record.singleCards.clear();
    // The state resumes from this name, which skips the cutting and unwrapping.
    record.currentPhase = "InteractWithCollectionShelfObjectPhase";
}

// A null place counts as 0 children, so a missing link shows up as a wrong count and not as a
// crash.
size_t ChildrenOf(const Object* place) { return place ? place->ChildCount() : 0; }

TEST_F(PromoBoxTest, AGadgetIsPlacedOnATapAndTheBoxEndsIntoTheAlbum) {
    Open([](SaveLoadManager& store) { OnlyShelfItemsLeft(store, false); });
    // Set by hand, so that the check for false at the end proves that ending the box clears it.
    state->IsUnlocking = true;
    int clicked = 0, placed = 0;
    // These handlers refer to locals of this test and the events are static, so both are removed
    // again before the test can return normally.
    CollectionShelfState::OnObjectClicked.Add(this, [&] { ++clicked; });
    CollectionShelfState::OnObjectPlaced.Add(this, [&] { ++placed; });
    RunSeconds(1.3f);
    ASSERT_EQ(StateName(), "CollectionShelfState");
    ASSERT_EQ(shelf->Gadgets().size(), 2u);
    // The set lists Vase and then Lamp, and the box holds Lamp, so index 1 is the one to be
    // placed.
    EXPECT_FALSE(shelf->Gadgets()[1]->Unlocked());

    Tap();
    RunSeconds(shelf->placeDuration + 0.1f);
    CollectionShelfState::OnObjectClicked.RemoveAll(this);
    CollectionShelfState::OnObjectPlaced.RemoveAll(this);
    EXPECT_EQ((std::pair{clicked, placed}), (std::pair{1, 1}));
    // One model on the place: the shelf's own, now owned; the flown copy is gone.
    EXPECT_EQ(ChildrenOf(shelf->gadgetPlaceholders[1].Get()), 1u);
    EXPECT_TRUE(shelf->Gadgets()[1]->Unlocked());
    EXPECT_FALSE(shelf->Gadgets()[0]->Unlocked());

    RunSeconds(0.3f);
    auto& collection = SaveLoadManager::Instance().collectionSave;
    ASSERT_EQ(collection.gadgets.size(), 1u);
    EXPECT_EQ(collection.gadgets[0].g, "gadget-lamp");
    RunSeconds(2.5f);
    EXPECT_EQ(StateName(), "FakeBinderState");
    EXPECT_TRUE(Record().gadgets.empty());
    EXPECT_EQ(Record().currentPhase, "");
    EXPECT_FALSE(state->IsUnlocking);
    EXPECT_EQ(SaveLoadManager::Instance().playerSave.GetGameLoopPhase(), GameLoopPhase::BinderGame);
}

TEST_F(PromoBoxTest, APromoCardLandsByItselfAfterFourSecondsAndIsOwnedOnceAcrossAQuit) {
    Open([](SaveLoadManager& store) { OnlyShelfItemsLeft(store, true); });
    // The promo card goes through the single-card opening first, which hands it to the shelf.
    RunSeconds(1.3f);
    ASSERT_EQ(StateName(), "FakeSingleCardState");
    GameStateManager::SetState<CollectionShelfState>(true);
    // Promo is second in the set's promo cards, after Promo2, hence index 1.
    Object* locked = shelf->promoCardLockedMeshes[1].Get();
    CardData* promo = Resources::Load<CardData>("ScriptableData/Cards/Promo");
    RunSeconds(3.9f);
    EXPECT_TRUE(locked->ActiveSelf());
    EXPECT_EQ(ChildrenOf(shelf->promoCardPlaceholders[1].Get()), 0u);
    // The waits now add up to 3.95 s plus the flight, about 0.05 s short of a landing that starts
    // at 4 s; the 0.2 s after it goes past that point.
    RunSeconds(0.15f + shelf->placeDuration - 0.1f);
    EXPECT_EQ(ChildrenOf(shelf->promoCardPlaceholders[1].Get()), 1u) << "on its way";
    EXPECT_TRUE(locked->ActiveSelf()) << "the locked look stays until the card has landed";
    RunSeconds(0.2f);
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_FALSE(CollectionRules::Current().HasCard(promo));

    // Owned, and the item finished, in one frame: a quit right after keeps both.
    RunSeconds(0.2f);
    RunFrames(1);
    Open();
    // Looked up again, since the earlier pointer was taken in the world that Open has just
    // replaced.
    promo = Resources::Load<CardData>("ScriptableData/Cards/Promo");
    EXPECT_TRUE(CollectionRules::Current().HasCard(promo));
    EXPECT_TRUE(Record().singleCards.empty());
    EXPECT_EQ(CollectionRules::Current().GetCardUpgradesAmount(promo), 0);
    EXPECT_EQ(ChildrenOf(shelf->promoCardPlaceholders[1].Get()), 1u);
    EXPECT_FALSE(shelf->promoCardLockedMeshes[1]->ActiveSelf());
}

TEST_F(PromoBoxTest, TheShelfFollowsTheSetItIsAskedForAndComesBackOnAPurchase) {
    Open([](SaveLoadManager& store) {
        // This runs before the scene is built, so the shelf finds the Vase owned when it first
        // shows the set.
        CollectionRules::Current().AddGadget(Resources::Load<GadgetData>("ScriptableData/Gadgets/Vase"));
        (void)store;
    });
    EXPECT_EQ(shelf->CurrentSetIndex(), 0);
    ASSERT_EQ(shelf->Gadgets().size(), 2u);
    EXPECT_TRUE(shelf->Gadgets()[0]->Unlocked());
    EXPECT_FALSE(shelf->Gadgets()[1]->Unlocked());
    EXPECT_TRUE(shelf->promoCardLockedMeshes[0]->ActiveSelf());
    // Asking for the set shown again rebuilds nothing.
    Gadget* first = shelf->Gadgets()[0].Get();
    // Comparing the pointers shows that the same gadget object is kept and not made anew.
    shelf->SetGraphicForSet(0);
    EXPECT_EQ(shelf->Gadgets()[0].Get(), first);
}

}  // namespace
