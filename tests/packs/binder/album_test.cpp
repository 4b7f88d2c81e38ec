#include <gtest/gtest.h>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "packs/binder/album_fixture.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_card.h"
#include "packs/binder/binder_graphic.h"
#include "packs/binder/binder_page.h"
#include "packs/binder/binder_progress_bar_ui.h"
#include "packs/binder/binder_state.h"
#include "packs/binder/binder_tutorial.h"
#include "packs/binder/binder_ui.h"

namespace {

/// The album's buttons stand in a row at the bottom of the screen: alone in the middle, or two side by side.
constexpr glm::vec2 BottomButton{270, 210};
constexpr glm::vec2 LeftOfTwo{160, 210};

class AlbumFlowTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        BinderCard::OnCardInserted.Add(this, [this](CardData&) { ++inserted; });
        Binder::OnPageShown.Add(this, [this](int page) { pagesShown.push_back(page); });
    }
    void TearDown() override {
        BinderCard::OnCardInserted.RemoveAll(this);
        Binder::OnPageShown.RemoveAll(this);
        AlbumTest::TearDown();
    }

    static void InAlbum(SaveLoadManager& store) { store.playerSave.SetGameLoopPhase(GameLoopPhase::BinderGame); }

    BinderProgressBarUI* Bar() const {
        return world->ActiveScene().Find("Album Canvas/Page Bar")->Get<BinderProgressBarUI>();
    }

    bool Shown(const Ref<Button>& button) const { return button && button->GetObject().ActiveInHierarchy(); }

    int inserted = 0;
    std::vector<int> pagesShown;
};

TEST_F(AlbumFlowTest, APushedCardSettlesInItsSleeveAndTheAlbumThenLeadsHome) {
    // Card 10 is the only new one: it lies on the second page.
    Start([](SaveLoadManager& store) {
        Own(store, 0, {1, 2, 3, 4, 10}, {10});
        InAlbum(store);
    });
    ASSERT_EQ(GameStateManager::State(), state);

    PushWaitingCard();
    ASSERT_TRUE(RunUntil([this] { return inserted > 0; }));
    EXPECT_FALSE(Rules().HasNewCards());
    EXPECT_EQ(binder->CurrentPageIndex(), 1);
    EXPECT_EQ(pagesShown, (std::vector<int>{1, 1}));  // the flip, then the card's page reached

    ASSERT_TRUE(RunUntil([this] { return Shown(state->binderUI->nextButton); }));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(SaveLoadManager::Instance().playerSave.GetGameLoopPhase(), GameLoopPhase::Home);
    Tap(BottomButton);
    RunSeconds(1.5f);
    EXPECT_EQ(GameStateManager::EnteredStateName(), "AlbumHomeState");
}

TEST_F(AlbumFlowTest, AKillJustAfterAPagesNinthCardStillOpensThePagesGift) {
    Start([](SaveLoadManager& store) {
        Own(store, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {9});
        InAlbum(store);
    });
    PushWaitingCard();
    // The frame the card settles in writes its sleeving; the game is killed right after it.
    ASSERT_TRUE(RunUntil([] { return !Rules().HasNewCards(); }));
    SaveLoadManager& store = Restart();

    CardPackData* gift = Rules().CurrentPackPool()->progressionPack;
    EXPECT_EQ(store.playerSave.GetGameLoopPhase(), GameLoopPhase::Unpack);
    EXPECT_EQ(store.collectionSave.currentPack.Value(), gift);
    EXPECT_FALSE(store.collectionSave.currentPackCards.empty());
    EXPECT_TRUE(store.collectionSave.newCards.empty());
}

TEST_F(AlbumFlowTest, CompletingASetReportsThatSetAndGivesNoPack) {
    // The second set is already open, and the last card of the first completes it.
    Start([](SaveLoadManager& store) {
        std::vector<int> all;
        for (int number = 1; number <= 63; ++number) all.push_back(number);
        Own(store, 0, all, {63});
        store.collectionSave.currentSetIndex = 1;
        InAlbum(store);
    });
    int completedSet = -1;
    Binder::OnSetCompleted.Add(this, [&](int set) { completedSet = set; });
    PushWaitingCard();
    ASSERT_TRUE(RunUntil([&] { return completedSet >= 0; }));
    Binder::OnSetCompleted.RemoveAll(this);

    EXPECT_EQ(completedSet, 0);
    EXPECT_TRUE(log.Has("Binder Completed 0"));
    EXPECT_FALSE(log.Has("Binder Completed 1"));
    EXPECT_EQ(SaveLoadManager::Instance().collectionSave.currentPack.Value(), nullptr);
    EXPECT_NE(SaveLoadManager::Instance().playerSave.GetGameLoopPhase(), GameLoopPhase::Unpack);
}

TEST_F(AlbumFlowTest, NewCardsOfTwoSetsAreSleevedOneBinderAfterTheOther) {
    Start([](SaveLoadManager& store) {
        store.collectionSave.currentSetIndex = 1;
        Own(store, 0, {5}, {5});
        Own(store, 1, {3}, {3});
        InAlbum(store);
    });
    PushWaitingCard();
    ASSERT_TRUE(RunUntil([this] { return inserted == 1; }));
    EXPECT_EQ(binder->BinderSetIndex(), 0);
    // The first binder shuts and slides away; the second slides in, opens and offers its card.
    ASSERT_TRUE(RunUntil([this] { return binder->BinderSetIndex() == 1; }));
    EXPECT_TRUE(binder->dummyGraphic->GetObject().ActiveSelf());
    PushWaitingCard();
    ASSERT_TRUE(RunUntil([this] { return inserted == 2; }));
    EXPECT_FALSE(binder->dummyGraphic->GetObject().ActiveSelf());
    EXPECT_FALSE(Rules().HasNewCards());
    ASSERT_TRUE(RunUntil([this] { return Shown(state->binderUI->nextButton); }));
}

TEST_F(AlbumFlowTest, SwipesTurnPagesAndATapBringsAnOwnedCardUpClose) {
    Start([](SaveLoadManager& store) {
        Own(store, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {});
        InAlbum(store);
    });
    BinderProgressBarUI* bar = Bar();
    // No new card: the binder stays shut until the player opens it.
    ASSERT_TRUE(RunUntil([this] { return Shown(state->binderUI->openBinderButton); }));
    EXPECT_TRUE(Shown(state->binderUI->nextButton));
    EXPECT_FALSE(binder->IsOpen());
    Tap(LeftOfTwo);
    ASSERT_TRUE(RunUntil([this] { return binder->IsOpen(); }));
    EXPECT_EQ(pagesShown, (std::vector<int>{0}));
    // The first page is full: its bar says so at once and the tick stands where the gift was.
    RunSeconds(0.4f);
    EXPECT_EQ(bar->barText->Text(), "9/9");
    EXPECT_TRUE(bar->barFillFull->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->checkTr->transform.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(bar->packTr->transform.LocalScale().x, 0);

    const glm::vec2 middle{270, 600};
    Drag(middle, middle - glm::vec2(150, 0), 0.2f);
    EXPECT_EQ(binder->CurrentPageIndex(), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(bar->barText->Text(), "2/9");
    EXPECT_FALSE(bar->barFillFull->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->packTr->transform.LocalScale().x, 1);
    // A swipe back while the forward flip still runs waits for nothing: it is refused.
    Drag(middle, middle + glm::vec2(150, 0), 0.1f);
    EXPECT_EQ(binder->CurrentPageIndex(), 1);
    RunSeconds(0.6f);
    Drag(middle, middle + glm::vec2(150, 0), 0.2f);
    EXPECT_EQ(binder->CurrentPageIndex(), 0);
    RunSeconds(1);
    EXPECT_EQ(pagesShown, (std::vector<int>{0, 1, 0}));

    BinderCard& first = binder->CurrentPage()->GetCard(0);
    Tap(OnScreen(first.GetTransform().Position()));
    EXPECT_EQ(binder->CurrentlyShowingCard(), &first);
    RunSeconds(0.6f);
    // A press that wanders off is no tap: the card stays up.
    Drag(middle, middle + glm::vec2(0, 80), 0.2f);
    EXPECT_EQ(binder->CurrentlyShowingCard(), &first);
    Tap(middle);
    EXPECT_EQ(binder->CurrentlyShowingCard(), nullptr);
    RunSeconds(0.6f);

    // A swipe to the right on the first page shuts the binder, and the open button comes back.
    Drag(middle, middle + glm::vec2(150, 0), 0.2f);
    ASSERT_TRUE(RunUntil([this] { return Shown(state->binderUI->openBinderButton); }));
    EXPECT_FALSE(binder->IsOpen());
}

}  // namespace

namespace {

TEST_F(AlbumFlowTest, TheHintShowsForEachCardHidesOnAPressAndReturnsAfterAPause) {
    Start([](SaveLoadManager& store) {
        Own(store, 0, {1, 2, 3}, {2});
        InAlbum(store);
    });
    auto* hint = world->ActiveScene().Find("Album Canvas")->Get<BinderTutorial>();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(RunUntil([this] { return WaitingCard() != nullptr; }));
    RunFrames(3);
    EXPECT_TRUE(hint->IsShowing());

    // Held down, the hint stays away and its pause does not run.
    Input::QueuePointer(Input::PointerEvent::Kind::Down, {40, 1000});
    RunSeconds(3);
    EXPECT_FALSE(hint->IsShowing());
    Input::QueuePointer(Input::PointerEvent::Kind::Up, {40, 1000});
    RunSeconds(1.5f);
    EXPECT_FALSE(hint->IsShowing());
    RunSeconds(1);
    EXPECT_TRUE(hint->IsShowing());

    // Once the card has touched its sleeve the hint is done with it, however long the player waits.
    PushWaitingCard();
    RunSeconds(4);
    EXPECT_FALSE(hint->IsShowing());
}

}  // namespace
