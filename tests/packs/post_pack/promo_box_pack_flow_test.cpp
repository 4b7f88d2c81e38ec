/*
 * Plays a claimed promo box from the wrapped plastic through the opening of its first pack and
 * back into the box. The pack has to leave the record at its commit, and the hand-back through the
 * post-pack flow must not take a second one.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/collection_save.h"
#include "core/saves/sections/player_save.h"
#include "packs/post_pack/post_unpack_flow_handler.h"
#include "packs/promo_box/promo_box_fixture.h"
#include "packs/promo_box/promo_box_state.h"

namespace {

PromoBoxState::SaveData& Record() { return SaveLoadManager::Instance().collectionSave.promoBoxSave; }

TEST_F(PromoBoxTest, AfterABoxPackTheFlowGoesBackToTheBoxWhichFinishedThePackOnce) {
    Open(Claim);
    Drag(0.2f, 0.9f, 0.3f);
    RunSeconds(1.6f);
    Drag(0.9f, 0.2f, 0.3f);
    RunSeconds(2.7f);
    ASSERT_EQ(StateName(), "FakeUnpackState");
    // Flying a pack out to its opening removes nothing from the record, so both are still there.
    ASSERT_EQ(Record().packs.size(), 2u);

    // The reveal commits the pack, then ends into the post-pack flow: no offer, straight back into the box.
    SaveLoadManager::Instance().collectionSave.currentPackCards = {
        Load<CardData>("ScriptableData/Cards/N1")->GetSave<CardData>()};
    CollectionRules::Current().RemovePackCards();
    PostUnpackFlowHandler::EndGame();
    RunSeconds(1.5f);
    EXPECT_EQ(StateName(), "PromoBoxState");
    EXPECT_EQ(SaveLoadManager::Instance().playerSave.GetGameLoopPhase(), GameLoopPhase::PromoBox);
    // The commit took pack-P1; had the return to the box finished an item as well, none would be
    // left.
    ASSERT_EQ(Record().packs.size(), 1u);
    EXPECT_EQ(Record().packs[0].g, "pack-P2");
    EXPECT_EQ(Record().singleCards.size(), 3u);
}

}  // namespace
