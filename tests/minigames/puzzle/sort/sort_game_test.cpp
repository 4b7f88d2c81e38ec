/*
 * Plays the sort mini-game through simulated pointer taps and checks the table, the save, the
 * money and the guide's hand. StartSort prepares the save, builds a bare scene from the factories
 * below, enters the state and lets the deal finish; a test then taps stacks, runs virtual time and
 * reads the result. NextMove picks moves from the stacks' contents, so a test does not depend on a
 * particular deal. Two static events feed the fixture's counters, which show what had already
 * happened when the level finished. Those listeners capture the fixture, so they are added after
 * the world exists and removed before it is torn down.
 */
#include <gmock/gmock.h>

#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_object.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/end_game_ui.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/minigame_fixture.h"
#include "minigames/puzzle/sort/sort_game_card.h"
#include "minigames/puzzle/sort/sort_game_stack.h"
#include "minigames/puzzle/sort/sort_game_state.h"
#include "minigames/puzzle/sort/sort_tutorial.h"
#include "support/camera_pose.h"
#include "support/log_capture.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

constexpr glm::vec3 Centre{2100, 0, 0};

// Stands in for the card prefab: the state calls it with a parent and gets back the component of a
// new child. The "Graphic" child is added with nothing on it.
SortGameCard& BareCard(Object& parent) {
    Object& root = parent.AddChild("Card");
    auto& card = root.Add<SortGameCard>();
    root.AddChild("Graphic");
    return card;
}

// Builds the least a stack needs to be tapped: a child with a pickable unit box whose click target
// forwards mouse-up to Click, and two outline objects. The stack keeps plain pointers to these
// children, so they have to live as long as it does.
SortGame::SortGameStack& BareStack(Object& parent) {
    Object& root = parent.AddChild("Stack");
    auto& stack = root.Add<SortGame::SortGameStack>();
    Object& target = root.AddChild("Click Target");
    target.Add<Pickable>().size = {1, 1, 1};
    target.Add<ClickTarget>().onMouseUp.Add(&stack, &SortGame::SortGameStack::Click);
    stack.clickTarget = &target;
    stack.selectedOutline1 = &root.AddChild("Outline 1");
    stack.selectedOutline2 = &root.AddChild("Outline 2");
    return stack;
}

/// The mini-game loop with the sort table beside memory: level 0 deals two cards three times into three stacks,
/// level 1 three cards into four, level 2 asks for more than fifteen places on one stack.
class SortGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        AddGame("Sort", R"("hintText": "sortHint",
            "levelsSettings": [{"numberOfStacks": 3, "numberOfCardStacks": 2, "cardsPerStack": 3},
                               {"numberOfStacks": 4, "numberOfCardStacks": 3, "cardsPerStack": 3},
                               {"numberOfStacks": 1, "numberOfCardStacks": 4, "cardsPerStack": 4}],
            "challengeLevelsSettings": [{"numberOfStacks": 4, "numberOfCardStacks": 3, "cardsPerStack": 4}])");
    }

    // Brings the save to the wanted level, builds the table and enters the game. Set
    // destructionInterval before calling this, since BuildTable copies it into the state.
    void StartSort(int level = 0) {
        OpenLoop([level](SaveLoadManager& store) {
            store.minigamesSave.UnlockGame("SortGameState");
            auto& save = store.minigamesSave;
            // Each pass selects the game again, and all but the last also complete a level. For
            // level 1 that is select, complete, select, so the game opens on its second level with
            // one level already in the total.
            for (int i = 0; i <= level; ++i) {
                save.SetCurrentGameIndex(save.GetGameIndex("SortGameState"));
                if (i < level) save.CompleteLevel();
            }
        });
        World::Current().Build([this] { BuildTable(); });
        // Both listeners are in place before the state is entered, so even a level that ends by
        // itself is counted.
        SortGameCard::OnDestroyed.Add(this, [this] { ++vanished; });
        ProgressionManager::OnGameCompleted.Add(this, [this] {
            // Freezes the counters at the moment of finishing; cards or money that came later
            // would leave these copies too low and fail the test.
            vanishedAtFinish = vanished;
            moneyAtFinish = Money();
        });
        // Taken before the state is entered, so every later difference is money earned in this
        // level.
        startMoney = Money();
        GameStateManager::SetState<SortGameState>(true);
        RunSeconds(1.5f);  // the cards fly in from the deck
    }

    void BuildTable() {
        Object& root = Object::Create("Sort Game");
        root.transform.SetPosition(Centre);
        Object& stateObject = root.AddChild("Sort State");
        sort = &stateObject.Add<SortGameState>();
        AddCameraPose(root, "SortGame", sort->cameraOffset, Centre);
        sort->table = &stateObject.AddChild("Stacks");
        sort->cardPrefab = BareCard;
        sort->sortGameStackPrefab = BareStack;
        sort->destructionInterval = destructionInterval;
        AddHand();
        guide = &Object::Create("Sort Tutorial").Add<SortGame::SortTutorial>();
    }

    // The events are static and outlive the fixture, while their lambdas hold its address, so they
    // must go before the base tears the world down.
    void TearDown() override {
        SortGameCard::OnDestroyed.RemoveAll(this);
        ProgressionManager::OnGameCompleted.RemoveAll(this);
        MiniGameTest::TearDown();
    }

    auto& Stacks() const { return sort->SortGame.Stacks; }
    void TapStack(int i) { Tap(sort->GetStackPosition(i)); }
    void MoveByPointer(int from, int to) {
        TapStack(from);
        TapStack(to);
    }
    /// A sensible move: onto a matching top, else a mixed stack's run onto an empty stack, else anything aside.
    std::pair<int, int> NextMove() const {
        // The three searches run in order of usefulness, and the first hit wins. The count test in
        // the first one keeps an empty stack from being picked as the source.
        const int n = sort->SortGame.NumberOfStacks();
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                if (a != b && Stacks()[a].Count() && Stacks()[a].TopId() == Stacks()[b].TopId()) return {a, b};
        // A top run shorter than its stack means other kinds lie below: 0,1,1 has a run of 2 in a
        // count of 3. A stack of one kind is passed over, as moving it to an empty place would
        // gain nothing.
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                if (Stacks()[a].TopRunLength() < Stacks()[a].Count() && !Stacks()[b].Count()) return {a, b};
        // The target wraps round, so with three stacks the last one moves onto stack 0.
        for (int a = 0; a < n; ++a)
            if (Stacks()[a].Count()) return {a, (a + 1) % n};
        // Reached only when every stack is empty. The callers index with the pair directly, so ask
        // for a move only while cards remain.
        return {-1, -1};
    }
    // Counts card objects in the scene, not elements in the stacks, so a card whose element is
    // gone but whose object stayed behind still shows up.
    int CardsLeft() const {
        int cards = 0;
        for (const auto& child : sort->table->Children())
            if (child->Get<SortGameCard>()) ++cards;
        return cards;
    }

    SortGameState* sort = nullptr;
    // Turns false once the guide's object is destroyed, which is how the tests see that it is
    // gone.
    Ref<SortGame::SortTutorial> guide;
    float destructionInterval = 0.16f;
    // The -1 values tell a level that never finished from one that finished with nothing vanished
    // or paid.
    int vanished = 0, vanishedAtFinish = -1, moneyAtFinish = -1, startMoney = 0;
};

TEST_F(SortGameTest, PlayedByPointerEveryCardOfACompleteRunVanishesAndPaysAndTheEmptyBoardFinishesOnce) {
    // A slow authored wait between vanishing cards would outlast the finish; the clearing is kept within 2 s.
    destructionInterval = 1;
    StartSort();
    ASSERT_EQ(CardsLeft(), 6);
    ASSERT_EQ(sort->Rows(), 1);
    // The cap of 40 moves turns a deal that does not come out into a failed assertion instead of
    // an endless loop.
    for (int moves = 0; moves < 40 && !sort->CheckEnd(); ++moves) {
        const auto [from, to] = NextMove();
        const int cards = Stacks()[from].Count() + Stacks()[to].Count();
        MoveByPointer(from, to);
        EXPECT_EQ(Stacks()[from].Count() + Stacks()[to].Count(), cards) << "no card was lost on the way";
        RunSeconds(0.6f);
    }
    ASSERT_TRUE(sort->CheckEnd());
    // Just past the two seconds the clearing is held to; had the level not finished by now,
    // vanishedAtFinish would still be -1.
    RunSeconds(2.1f);
    EXPECT_EQ(vanishedAtFinish, 6) << "the last card vanished before the level finished";
    EXPECT_EQ(moneyAtFinish - startMoney, 25) << "one step a card, 25 in all";
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.GetGameLevel("SortGameState"), 1);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1);
    EXPECT_EQ(CardsLeft(), 0);
    EXPECT_FALSE(ClickManager::Instance()->Active());
    EXPECT_TRUE(endScreen->Visible());
    // Three idle seconds give a second finish the time to show itself in the total.
    RunSeconds(3);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1) << "it finishes once";
}

TEST_F(SortGameTest, ATapPicksUpTheTopRunAnotherTapPutsItDownAndAnEmptyStackTakesATap) {
    StartSort(1);
    ASSERT_EQ(sort->Rows(), 2) << "four stacks lie in two rows";
    // Gather stack 3 onto stack 0 by pointer until it is empty.
    while (Stacks()[3].Count()) {
        // One move takes only the top run, so a stack of 0,1,1 needs two passes.
        MoveByPointer(3, 0);
        RunSeconds(0.6f);
    }
    if (sort->CheckEnd()) GTEST_SKIP() << "the deal solved itself";
    TapStack(3);
    EXPECT_EQ(sort->Selected, -1) << "an empty stack with nothing selected selects nothing";

    // Stack 3 has just been emptied, so the stack found here differs from the one the run moves to
    // later.
    int from = 0;
    while (!Stacks()[from].Count()) ++from;
    // Held from before the move: its size is compared with what arrives, and its front element is
    // the top card followed through every step.
    const auto run = Stacks()[from].GetTopElements();
    TapStack(from);
    RunSeconds(0.3f);
    EXPECT_EQ(sort->Selected, from);
    SortGameCard* top = run.front()->Value().Get();
    EXPECT_TRUE(top->Selected());
    // A selected card rests 3 units above its place in the stack; the 0.3 s before this let the
    // lift finish.
    EXPECT_NEAR(top->GetTransform().Position().y, sort->GetCardPosition(from, top->Position()).y + 3, 0.01f);

    TapStack(from);
    RunSeconds(0.3f);
    EXPECT_EQ(sort->Selected, -1) << "the same stack again puts the run back down";
    EXPECT_NEAR(top->GetTransform().Position().y, sort->GetCardPosition(from, top->Position()).y, 0.01f);

    MoveByPointer(from, 3);
    RunSeconds(0.8f);
    EXPECT_EQ(Stacks()[3].TopRunLength(), static_cast<int>(run.size())) << "the empty stack took the whole run";
    EXPECT_EQ(top->StackId(), 3);
    // Position() has changed with the move, so the expected place is worked out anew for stack 3.
    EXPECT_NEAR(glm::distance(top->GetTransform().Position(), sort->GetCardPosition(3, top->Position())), 0, 0.01f);
}

TEST_F(SortGameTest, TheFirstLevelsGuideTapsWhereTheHintPointsAndAPressHidesItUntilTheNextHint) {
    StartSort();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->Guiding());
    EXPECT_TRUE(HandShown());
    Transform* hint = nullptr;
    ASSERT_TRUE(sort->GetHintMove(hint));
    // The hand is placed in screen space, so the hinted world point goes through the camera before
    // the two are compared.
    const glm::vec2 aim(Camera::Main()->WorldToScreenPoint(hint->Position() + glm::vec3(0, 0, -3)));
    EXPECT_LT(glm::distance(glm::vec2(virtualHand->hand->transform.Position()), aim), 120.f);

    const glm::vec2 away(10, 10);
    Input::QueuePointer(Input::PointerEvent::Kind::Down, away);
    RunFrames(2);
    EXPECT_FALSE(HandShown()) << "held down, the hand stays hidden";
    Input::QueuePointer(Input::PointerEvent::Kind::Up, away);
    RunFrames(3);
    EXPECT_TRUE(HandShown()) << "released, the next hint shows";

    for (int moves = 0; moves < 40 && !sort->CheckEnd(); ++moves) {
        const auto [from, to] = NextMove();
        MoveByPointer(from, to);
        RunSeconds(0.6f);
    }
    RunSeconds(2.1f);
    EXPECT_FALSE(HandShown()) << "the level's end hides the guide";
    GameStateManager::SetState<AwayState>(true);
    RunFrames(2);
    EXPECT_FALSE(guide) << "and leaving the game destroys it for the run";
}

TEST_F(SortGameTest, AfterTheFirstLevelEnteringTheGameDestroysItsGuide) {
    StartSort(1);
    EXPECT_FALSE(guide);
    EXPECT_FALSE(HandShown());
}

TEST_F(SortGameTest, ASkipWhileARunVanishesStopsItPaysTheRestOnceAndLeavesACleanTable) {
    StartSort();
    for (int moves = 0; moves < 40; ++moves) {
        const auto [from, to] = NextMove();
        MoveByPointer(from, to);
        RunSeconds(0.5f);
        if (vanished > 0) break;
    }
    ASSERT_GT(vanished, 0);
    // Both bounds matter: one card gone proves the removal had begun, and fewer than six leaves
    // something for the skip to pay.
    ASSERT_LT(vanished, 6);
    sort->OnRewardedVideo(true);
    RunFrames(2);
    EXPECT_EQ(Money() - startMoney, 25) << "the rest paid at once";
    EXPECT_EQ(CardsLeft(), 0);
    EXPECT_EQ(sort->Selected, -1);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1);
    // Read after the skip, so only cards vanishing later would change it.
    const int before = vanished;
    RunSeconds(3);
    EXPECT_EQ(vanished, before) << "the stopped removal vanishes nothing more";
    EXPECT_EQ(Money() - startMoney, 25);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1) << "the pending finish was stopped";
}

TEST_F(SortGameTest, ALevelWhoseCardsCannotFitItsStacksIsRefusedAndFinishesWithNothingDealt) {
    // Must exist before StartSort, because the refusal is logged while the level is being entered.
    LogCapture log;
    // Four kinds of four make 16 cards for a single stack, one more than the fifteen it may hold.
    StartSort(2);
    EXPECT_EQ(CardsLeft(), 0);
    EXPECT_FALSE(log.errors.empty());
    // StartSort has already run 1.5 s, so this brings the total to 2.5 s, past the delay of 2 s.
    RunSeconds(1);
    // Two levels were completed while preparing the save, and the refused one makes three.
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 3) << "finished 2 s after the refusal";
    EXPECT_EQ(Money(), startMoney);
}

}  // namespace
