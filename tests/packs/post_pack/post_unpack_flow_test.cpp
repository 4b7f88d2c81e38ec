/*
 * Checks where the game goes once a pack has been opened: to the next pack, an offer, the promo
 * box, the album or home. A test prepares a save, calls EndGame or works a panel directly, and
 * then compares the saved phase, the current state and the visible buttons. The saved phase
 * matters as much as the state, because a restart resumes from it. The handler's queue, the gift
 * flag and the unlock hook are static, so rounds within one test start from OpenFresh.
 */
#include "packs/post_pack/post_unpack_flow_handler.h"

#include <gtest/gtest.h>

#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "packs/post_pack/get_next_pack_ui.h"
#include "packs/post_pack/pack_reward_ui.h"
#include "packs/post_pack/post_pack_fixture.h"

namespace {

// Plain numbers for the loop phases, to compare with Phase() and to fill the table below, which
// casts them back to GameLoopPhase. They have to match that enumeration's values.
constexpr int Home = 0, Unpack = 1, BinderGame = 2, PromoBox = 4;

// Asks for the whole chain of parents, so a button that is itself active on a hidden panel counts
// as not visible.
bool Visible(const Button* button) { return button->GetObject().ActiveInHierarchy(); }

TEST_F(PostPackTest, TheFirstPacksOfAPoolOfferTheNextForMoneyWithNoWayOut) {
    // Counters 0 and 1 stand for the first and second pack of a pool. Each round starts from empty
    // saves, so the purchase of the first does not reach the second.
    for (const int counter : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "counter " << counter);
        OpenFresh([&](SaveLoadManager& store) {
            Give(store, 500);
            store.collectionSave.hitTimelineCounter = counter;
            store.playerSave.SetGameLoopPhase(GameLoopPhase::Unpack);
        });
        PostUnpackFlowHandler::EndGame();
        ASSERT_TRUE(panel->IsShown());
        EXPECT_TRUE(Visible(buyNext));
        EXPECT_FALSE(Visible(video));
        EXPECT_FALSE(Visible(next));
        EXPECT_EQ(nextPrice->Text(), "50");
        EXPECT_TRUE(PackRewardUI::IsActive());
        // The saved phase has already left Unpack while the offer is still waiting for an answer,
        // so the finished pack is not the one a restart would open.
        EXPECT_EQ(Phase(), BinderGame);

        // Buying writes the Money, the gift flag, the pack and the phase in the frame of the press.
        Tap(*buyNext);
        // 500 less the price of 50 shown on the button.
        EXPECT_EQ(Money(), 450);
        EXPECT_TRUE(RvSuperPack::CurrentPackIsGift());
        EXPECT_EQ(SaveLoadManager::Instance().collectionSave.currentPack.Value(), Pack("A"));
        EXPECT_EQ(Phase(), Unpack);
        EXPECT_FALSE(panel->IsShown());
        EXPECT_FALSE(PackRewardUI::IsActive());
        EXPECT_EQ(GameStateManager::State()->TypeName(), "FlowOpeningState");

        // A restart opens that pack and pays nothing again.
        OpenFlow();
        EXPECT_EQ(Money(), 450);
        EXPECT_EQ(Phase(), Unpack);
    }
}

// Runs EndGame once per row of a table. Several rows also meet the condition of a later rule, so
// they prove the order and not just the outcome. The first row has counter 0 and 500 Money, which
// brings up an offer in the test above, yet it returns to the box. The queued row has a new card
// waiting and still opens its pack before the album.
TEST_F(PostPackTest, WhatFollowsAPackIsDecidedInOrder) {
    struct Case {
        const char* name;
        int counter, money, phase;
        bool tutorialDone, poolUnlocks, newCard, boxOpen, queued;
        int expectedPhase;
        const char* expectedState;
        bool offer;
    };
    // The sixth row differs from the fifth just in its open box, and that turns the album into the
    // box. The rows that end in the album by way of new cards, or at home, have no Money, which
    // keeps the offer at 50 from stepping in first.
    const Case cases[] = {
        {"a promo box's pack goes back to the box", 0, 500, PromoBox, true, false, false, true, false, PromoBox,
         "FlowBoxState", false},
        {"a queued pack opens at once", 3, 0, Unpack, true, false, true, false, true, Unpack, "FlowOpeningState",
         false},
        {"an unlockable pool goes on without offers", 3, 500, Unpack, true, true, true, false, false, BinderGame,
         "FlowAlbumState", false},
        {"later packs offer the next one, skippable", 3, 500, Unpack, true, false, false, false, false, BinderGame,
         "ShopState", true},
        {"new cards lead to the album", 3, 0, Unpack, true, false, true, false, false, BinderGame, "FlowAlbumState",
         false},
        {"an open box comes before the album", 3, 0, Unpack, true, false, true, true, false, PromoBox, "FlowBoxState",
         false},
        {"nothing else leads home", 3, 0, Unpack, false, false, false, false, false, Home, "ShopState", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFresh([&](SaveLoadManager& store) {
            Give(store, c.money);
            store.collectionSave.hitTimelineCounter = c.counter;
            store.playerSave.SetGameLoopPhase(static_cast<GameLoopPhase>(c.phase));
            if (c.tutorialDone) store.playerSave.CompleteTutorial();
            // The rule needs some new card to be waiting, not a particular one, so a default entry
            // will do.
            if (c.newCard) store.collectionSave.newCards.push_back({});
            if (c.boxOpen) store.collectionSave.promoBoxSave.currentPhase = "InteractWithContentPhase";
        });
        // Set after OpenFresh, which clears the hook. It answers twice: the return value says
        // whether a pool can be unlocked, and the reference parameter names it, or is null when
        // there is none.
        CollectionHooks::canUnlockPackPool = [&](PackPool*& pool) {
            pool = c.poolUnlocks ? Pool("B") : nullptr;
            return c.poolUnlocks;
        };
        if (c.queued) {
            // The pack is added to the collection as well as to the queue. Opening it has to take
            // it out of both, as the checks at the end of the round confirm. This too comes after
            // OpenFresh, which resets the queue.
            CollectionRules::Current().AddPack(Pack("B"));
            PostUnpackFlowHandler::EnqueueCardPack(*Pack("B"));
        }
        PostUnpackFlowHandler::EndGame();
        // Gives the change of state time to finish before the panel and the state are read.
        RunSeconds(1.5f);
        EXPECT_EQ(panel->IsShown(), c.offer);
        EXPECT_EQ(Phase(), c.expectedPhase);
        EXPECT_EQ(GameStateManager::State()->TypeName(), c.expectedState);
        if (c.offer) {
            EXPECT_TRUE(Visible(next));
            // Declining the offer leads home: the phase goes from BinderGame to Home in this row,
            // as no new card is waiting.
            Tap(*next);
            EXPECT_FALSE(panel->IsShown());
            EXPECT_EQ(Phase(), Home);
        }
        if (c.queued) {
            EXPECT_EQ(SaveLoadManager::Instance().collectionSave.currentPack.Value(), Pack("B"));
            EXPECT_TRUE(CollectionRules::Current().GetAllPacks().empty());
            EXPECT_TRUE(PostUnpackFlowHandler::PacksQueue().empty());
        }
    }
}

TEST_F(PostPackTest, TheThirdPackOfAPoolCompletesTheTutorialFirst) {
    OpenFlow([](SaveLoadManager& store) {
        // The counter starts at 0, so 2 marks the third pack.
        store.collectionSave.hitTimelineCounter = 2;
        store.playerSave.SetGameLoopPhase(GameLoopPhase::Unpack);
    });
    int completions = 0;
    PlayerSave::OnTutorialCompleted.Add(this, [&] { ++completions; });
    PostUnpackFlowHandler::EndGame();
    // The handler refers to a local counter, so it is removed once EndGame has returned. The event
    // must therefore fire within that call to be counted.
    PlayerSave::OnTutorialCompleted.RemoveAll(this);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(SaveLoadManager::Instance().playerSave.TutorialCompleted());
}

TEST_F(PostPackTest, AFreePackVideoGoesOnWithoutAPackWhenItFailsOrThereAreNoAds) {
    OpenFlow([](SaveLoadManager& store) {
        store.collectionSave.hitTimelineCounter = 3;
        store.playerSave.SetGameLoopPhase(GameLoopPhase::BinderGame);
    });
    // Shown with false, the panel puts the video button in the place of the buy button and lets
    // the player go on without a pack.
    panel->Show(false);
    EXPECT_TRUE(Visible(video));
    EXPECT_FALSE(Visible(buyNext));
    EXPECT_TRUE(Visible(next));
    // No ads service in this scene: the video button acts as "next".
    Tap(*video);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Phase(), Home);

    // The video's result is passed in by hand, as no service is there to report it. Failure comes
    // first: it must leave the phase and the gift flag alone, which could not be told once a
    // success had set them.
    panel->OnRewardedVideo(false);
    EXPECT_EQ(Phase(), Home);
    EXPECT_FALSE(RvSuperPack::CurrentPackIsGift());
    panel->OnRewardedVideo(true);
    EXPECT_EQ(Phase(), Unpack);
    EXPECT_TRUE(RvSuperPack::CurrentPackIsGift());
    EXPECT_EQ(SaveLoadManager::Instance().collectionSave.currentPack.Value(), Pack("A"));
}

TEST_F(PostPackTest, AGiftedPackFloatsInFrontOfTheCameraAndItsButtonOpensIt) {
    OpenFlow();
    reward->GivePackReward(*Pack("B"), LocalizedString("Offers", "gift.open"));
    // Two seconds let the overlay settle, so that the button's opacity is read at its full value
    // of 1.
    RunSeconds(2);
    ASSERT_TRUE(PackRewardUI::IsActive());
    EXPECT_EQ(reward->packGraphic->packData, Pack("B"));
    const Transform& eye = Camera::Main()->GetObject().transform;
    const glm::vec3 offset = reward->parent->transform.Position() - eye.Position();
    // The dot product puts the pack more than one unit ahead along the view. The cross product's
    // length is the sine of the angle off that line, near 0 straight ahead but also straight
    // behind, so both checks are needed.
    EXPECT_GT(glm::dot(offset, eye.Forward()), 1.f);
    EXPECT_NEAR(glm::length(glm::cross(glm::normalize(offset), eye.Forward())), 0, 1e-3f);
    EXPECT_FLOAT_EQ(reward->openButton->alpha, 1);

    Tap(*openGift);
    EXPECT_FALSE(PackRewardUI::IsActive());
    EXPECT_EQ(GameStateManager::State()->TypeName(), "FlowOpeningState");
}

}  // namespace
