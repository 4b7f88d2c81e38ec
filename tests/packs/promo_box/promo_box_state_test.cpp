#include "packs/promo_box/promo_box_state.h"

#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "packs/promo_box/content_phases.h"
#include "packs/promo_box/plastic_phases.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_fixture.h"
#include "packs/promo_box/promo_box_item.h"

namespace {

PromoBoxState::SaveData& Record() { return SaveLoadManager::Instance().collectionSave.promoBoxSave; }

GameLoopPhase SavedPhase() { return SaveLoadManager::Instance().playerSave.GetGameLoopPhase(); }

/// Cuts and unwraps the box by pointer, so that its first item is ready.
void Unwrap(PromoBoxTest& test, const std::function<void(float, float, float)>& drag,
            const std::function<void(float)>& wait) {
    (void)test;
    drag(0.2f, 0.9f, 0.3f);
    wait(1.1f);
    wait(0.5f);
    drag(0.9f, 0.2f, 0.3f);
    wait(1.1f);
}

TEST_F(PromoBoxTest, ItemsAreVisitedPacksFirstThenCardsThenTheGadget) {
    Open(Claim);
    ASSERT_EQ(StateName(), "PromoBoxState");
    ASSERT_TRUE(box->Initialized());
    ASSERT_EQ(box->ItemCount(), 6);
    std::vector<std::string> kinds;
    for (int i = 0; i < box->ItemCount(); ++i, box->GoNextItem()) {
        PromoBoxItem* item = box->CurrentItem();
        kinds.push_back(dynamic_cast<CardPackItem*>(item)     ? "pack"
                        : dynamic_cast<SingleCardItem*>(item) ? "card"
                        : dynamic_cast<GadgetItem*>(item)     ? "gadget"
                                                              : "none");
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"pack", "pack", "card", "card", "card", "gadget"}));
    EXPECT_EQ(box->CurrentItem(), nullptr);
}

TEST_F(PromoBoxTest, DragsCutAndUnwrapTheBoxAndEachStepIsSaved) {
    Open(Claim);
    ASSERT_NE(dynamic_cast<CutPlasticPhase*>(state->CurrentPhase()), nullptr);
    RunFrames(1);
    EXPECT_EQ(Record().currentPhase, "CutPlasticPhase");

    int steps = 0;
    CutPlasticPhase::OnBoxOpening.Add(this, [&] { ++steps; });
    // 40 % of the way, let go: the wrap springs back to 0 in 0.4 s.
    const float span = box->DeltaXToOpen;
    Drag(0.2f, 0.2f + span * 0.4f, 0.2f, false);
    auto* cut = dynamic_cast<CutPlasticPhase*>(state->CurrentPhase());
    ASSERT_NE(cut, nullptr);
    EXPECT_NEAR(cut->Progress(), 0.4f, 0.01f);
    Release();
    RunSeconds(0.2f);
    EXPECT_GT(cut->Progress(), 0.05f);
    RunSeconds(0.22f);
    EXPECT_NEAR(cut->Progress(), 0, 1e-4f);

    // Past half way the cut completes by itself within a second.
    Drag(0.2f, 0.2f + span * 0.6f, 0.2f, false);
    EXPECT_TRUE(cut->Opened());
    Release();
    RunSeconds(1.05f);
    CutPlasticPhase::OnBoxOpening.RemoveAll(this);
    EXPECT_LE(steps, 20 + 8);  // the 40 % drag gave its own 8 steps
    EXPECT_GE(steps, 18);
    auto* remove = dynamic_cast<RemovePlasticPhase*>(state->CurrentPhase());
    ASSERT_NE(remove, nullptr);
    RunFrames(1);
    EXPECT_EQ(Record().currentPhase, "RemovePlasticPhase");

    // The first 0.22 of the unwrapping plays by itself in about 0.44 s, and a drag to the right changes nothing.
    RunSeconds(0.2f);
    EXPECT_LT(remove->AnimationTime(), 0.22f);
    RunSeconds(0.3f);
    const float self = remove->AnimationTime();
    EXPECT_GE(self, 0.22f);
    Drag(0.4f, 0.8f, 0.1f);
    EXPECT_NEAR(remove->Progress(), self, 1e-4f);

    Release();
    Drag(0.9f, 0.9f - span * 0.4f, 0.2f, false);
    RunSeconds(1.1f);
    ASSERT_NE(dynamic_cast<InteractWithContentPhase*>(state->CurrentPhase()), nullptr);
    RunFrames(1);
    EXPECT_EQ(Record().currentPhase, "InteractWithContentPhase");
    // The first pack's contents are decided for its opening, which a restart finds again.
    EXPECT_EQ(SaveLoadManager::Instance().collectionSave.currentPack.g, "pack-P1");
    EXPECT_EQ(SavedPhase(), GameLoopPhase::PromoBox);
}

TEST_F(PromoBoxTest, ARestartAfterTheCutPullsThePlasticOffAgain) {
    Open(Claim);
    Drag(0.2f, 0.9f, 0.2f);
    RunSeconds(1.1f);
    RunFrames(1);
    ASSERT_EQ(Record().currentPhase, "RemovePlasticPhase");

    Open();
    EXPECT_EQ(StateName(), "PromoBoxState");
    auto* remove = dynamic_cast<RemovePlasticPhase*>(state->CurrentPhase());
    ASSERT_NE(remove, nullptr);
    EXPECT_LT(remove->Progress(), 0.05f);
}

TEST_F(PromoBoxTest, APackFliesOutToItsOpeningAndItsCommitFinishesTheItemOnce) {
    Open(Claim);
    Unwrap(*this, [&](float a, float b, float s) { Drag(a, b, s); }, [&](float s) { RunSeconds(s); });
    RunSeconds(1.6f);
    ASSERT_EQ(StateName(), "FakeUnpackState");

    // The opening commits the pack, then (as after a level-up popup) the game quits before the post-pack flow.
    SaveLoadManager::Instance().collectionSave.currentPackCards = {
        Load<CardData>("ScriptableData/Cards/N1")->GetSave<CardData>()};
    CollectionRules::Current().RemovePackCards();
    RunFrames(1);
    Open();
    const auto& collection = SaveLoadManager::Instance().collectionSave;
    ASSERT_EQ(Record().packs.size(), 1u);
    EXPECT_EQ(Record().packs[0].g, "pack-P2");
    EXPECT_EQ(collection.currentPack.g, "pack-P2");
    EXPECT_TRUE(CollectionRules::Current().HasCard(Load<CardData>("ScriptableData/Cards/N1")));
    EXPECT_EQ(StateName(), "PromoBoxState");
    // The box shows the one pack left, and the content phase shows it again.
    EXPECT_EQ(box->ItemCount(), 5);
    EXPECT_NE(dynamic_cast<CardPackItem*>(box->CurrentItem()), nullptr);

    // Without a quit, the post-pack flow's completion after that commit is only heard: no second pack goes.
    RunSeconds(1.6f);
    ASSERT_EQ(StateName(), "FakeUnpackState");
    CollectionRules::Current().RemovePackCards();
    state->CurrentItemCompleted();
    EXPECT_TRUE(Record().packs.empty());
    EXPECT_EQ(Record().singleCards.size(), 3u);
    EXPECT_EQ(collection.currentSingleCard.g, "card-C1");

    // Back in the box, the next hand-back finishes the next item.
    GameStateManager::SetState<PromoBoxState>(true);
    state->CurrentItemCompleted();
    EXPECT_EQ(Record().singleCards.size(), 2u);
}

TEST_F(PromoBoxTest, AContentPhaseWithNothingLeftEndsTheBoxAndLeavesForTheAlbum) {
    Open([](SaveLoadManager& store) {
        Claim(store);
        auto& record = store.collectionSave.promoBoxSave;
        record.packs.clear();
        record.singleCards.clear();
        record.gadgets.clear();
        record.currentPhase = "InteractWithContentPhase";
    });
    state->IsUnlocking = true;
    RunSeconds(0.6f);
    RunSeconds(1.2f);
    EXPECT_EQ(StateName(), "FakeBinderState");
    EXPECT_EQ(SavedPhase(), GameLoopPhase::BinderGame);
    EXPECT_FALSE(state->IsUnlocking);
    EXPECT_EQ(Record().currentPhase, "");
    EXPECT_EQ(Record().unpackedBoxes.size(), 1u);
}

TEST_F(PromoBoxTest, AnUnknownSavedPhaseStartsTheBoxOverAtTheCut) {
    Open([](SaveLoadManager& store) {
        Claim(store);
        store.collectionSave.promoBoxSave.currentPhase = "PeelStickerPhase";
    });
    EXPECT_NE(dynamic_cast<CutPlasticPhase*>(state->CurrentPhase()), nullptr);
    EXPECT_EQ(Record().packs.size(), 2u);
}

}  // namespace
