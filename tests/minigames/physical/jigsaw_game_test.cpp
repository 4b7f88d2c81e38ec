/*
 * Plays the jigsaw on a physics table: quarter pieces are put into a four-slot frame, and a card
 * whose quarters all sit in their own corners completes, celebrates and pays a step. StartJigsaw
 * opens the loop, which runs BuildTable, then enters the state at a given level and lets the pile
 * settle. Pieces reach the frame by pointer through DragTo, or through Drop, which calls the same
 * press and release handlers directly. `events` gathers a + for a piece added to the frame and a *
 * for a celebration's burst. Most checks depend on how long tweens and celebrations last.
 */
#include <gmock/gmock.h>

#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/game_timer.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/minigame_fixture.h"
#include "minigames/physical/common/physical_table_view.h"
#include "minigames/physical/jigsaw/card_logic.h"
#include "minigames/physical/jigsaw/card_physic.h"
#include "minigames/physical/jigsaw/card_target.h"
#include "minigames/physical/jigsaw/jigsaw_card_spawner.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"
#include "minigames/physical/jigsaw/jigsaw_tutorial.h"
#include "minigames/physical/jigsaw/jigsaw_ui.h"
#include "minigames/physical/jigsaw/jumbo_card.h"
#include "minigames/physical/jigsaw/jumbo_card_animation.h"
#include "minigames/physical/jigsaw/partial_card_graphic.h"
#include "support/camera_pose.h"
#include "support/log_capture.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

using JigsawGame::CardLogic;
using JigsawGame::CardState;
using JigsawGame::CardTarget;

constexpr glm::vec3 Centre{3600, 0, 0};
// Offsets along z from the table's centre. The frame lies on the near side of the zone line and
// the pile on the far side, so a z above -12.5 is outside the drop zone.
constexpr float TargetZ = -19, ZoneLine = -12.5f;

// Builds a piece with a body and logic but no art. The drag events are bound to the same
// OnClickDown and OnClickUp that Drop calls, so both ways of moving a piece run the same rules.
JigsawGame::CardLogic& BarePiece(Object& parent) {
    Object& root = parent.AddChild("Piece");
    ClickTarget& click = PhysicalTable::CardBody(root, {3.15f, 4.4f, 0.2f});
    auto& logic = root.Add<CardLogic>();
    auto& physic = root.Add<JigsawGame::CardPhysic>();
    logic.cardPhysic = physic;
    logic.cardGraphic = root.Add<JigsawGame::PartialCardGraphic>();
    click.onDragStart.Add(&physic, &JigsawGame::CardPhysic::OnClickDown);
    click.onDragEnd.Add(&physic, &JigsawGame::CardPhysic::OnClickUp);
    return logic;
}

/// The jigsaw beside memory, built as the game builds it but without art: level 0 deals 2 cards (the guide's
/// level), level 1 deals 3; a challenge deals 2. Pieces fall onto a solid table inside the camera's walls.
class JigsawGameTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        AddGame("Jigsaw", R"("levelsSettings": [{"numberOfCards": 2}, {"numberOfCards": 3}],
            "challengeLevelsSettings": [{"numberOfCards": 2}])");
        buildTable = [this] { BuildTable(); };
        JigsawGame::CardTarget::OnCardAdded.Add(this, [this] { events += "+"; });
        JigsawGame::JumboCardAnimation::OnExplosion.Add(this, [this] { events += "*"; });
    }
    // These static events outlive the fixture, and their handlers capture `this`, so they must go
    // before it does.
    void TearDown() override {
        JigsawGame::CardTarget::OnCardAdded.RemoveAll(this);
        JigsawGame::JumboCardAnimation::OnExplosion.RemoveAll(this);
        MiniGameTest::TearDown();
    }

    // Runs again whenever the loop is opened, and points jigsaw, frame, guide and timerScreen at
    // the new table.
    void BuildTable() {
        Object& root = Object::Create("Jigsaw Game");
        root.transform.SetPosition(Centre);
        PhysicalTable::Floor(root, {200, 200});
        Camera& lens = AddCameraPose(root, "JigsawGame", {0, 66, -20}, Centre + glm::vec3(0, 0, -3));
        // The lens gets its field of view before it is handed to Walls below.
        lens.fieldOfView = 44;
        Object& stateObject = root.AddChild("Jigsaw State");
        jigsaw = &stateObject.Add<JigsawGameState>();
        jigsaw->table = stateObject.AddChild("Pieces");
        jigsaw->bounds = PhysicalTable::Walls(stateObject, lens, {60, 900, 60, 350});
        Object& target = PhysicalTable::Marker(stateObject, "Target", {0, 0.1f, TargetZ});
        frame = &target.Add<CardTarget>();
        // The slots are added without positions, as CardTarget spaces them itself. Their order is
        // top left, top right, bottom left, bottom right, the same as a card's quarters.
        for (int i = 0; i < CardTarget::SlotCount; ++i) {
            frame->targets[i] = target.AddChild("Slot");
            frame->graphicTargets[i] = frame->targets[i]->AddChild("Highlight");
        }
        // Only the z of this marker differs from the state object's origin; it marks where the
        // drop zone begins.
        frame->bottomCollider = PhysicalTable::Marker(stateObject, "Zone Line", {0, 0, ZoneLine});
        frame->targetCenter = PhysicalTable::Marker(target, "Completed Card Place", {0, 3, 0});
        jigsaw->target = frame;
        jigsaw->respawnPositionTr = PhysicalTable::Marker(stateObject, "Respawn", {0, 12, 3});
        jigsaw->cardReturnTarget = PhysicalTable::Marker(stateObject, "Return Strip", {0, 2, -3});
        auto& spawner =
            PhysicalTable::SpawnArea(stateObject, {0, 9, 3}, 7, 2).GetObject().Add<JigsawGame::JigsawCardSpawner>();
        spawner.cardPrefab = [](Object& parent) -> CardLogic& { return BarePiece(parent); };
        jigsaw->spawner = spawner;
        jigsaw->completedCardPrefab = [](Object& parent) -> JigsawGame::JumboCard& {
            return parent.AddChild("Completed Card").Add<JigsawGame::JumboCard>();
        };
        root.AddChild("Celebration").Add<JigsawGame::JumboCardAnimation>();
        // Must come before the timer screen, which is parented to the hand's object.
        AddHand();
        guide = Object::Create("Jigsaw Tutorial").Add<JigsawGame::JigsawTutorial>();
        // The timer shares the hand's screen canvas.
        Object& screenObject =
            AddRect(virtualHand->GetObject(), "Timer Screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        timerScreen = &screenObject.Add<JigsawGame::JigsawUI>();
        timerScreen->timerBadge = screenObject.AddChild("Badge");
        // The label hangs under the badge, so hiding the badge hides the time as well.
        timerScreen->timerText =
            AddRect(*timerScreen->timerBadge, "Timer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<Label>();
        timerScreen->timer = screenObject.Add<GameTimer>();
    }

    /// Enters the jigsaw at `level` and lets the pile settle.
    void StartJigsaw(int level) {
        OpenLoop([&](SaveLoadManager& store) {
            store.minigamesSave.UnlockGame("JigsawGameState");
            // Levels are reached by completing the ones before, so LevelTotal() already equals
            // `level` when play starts: a test that starts at 1 expects 2 after its finish.
            for (int i = 0; i < level; ++i) store.minigamesSave.CompleteLevel();
        });
        GameStateManager::SetState<JigsawGameState>(true);
        RunSeconds(3);
    }

    CardTarget& Target() const { return *frame; }
    // Skips the empty references that pieces of completed cards leave in cardList, so the size
    // counts only pieces still in play.
    std::vector<CardLogic*> Pieces() const {
        std::vector<CardLogic*> pieces;
        for (const auto& piece : jigsaw->cardList)
            if (piece) pieces.push_back(piece.Get());
        return pieces;
    }
    // Card 1, quarter 2 is index 1 * 4 + 2 = 6. This relies on cardList keeping its places when a
    // card completes, and must not be asked for a piece that is already gone.
    CardLogic& Piece(int card, int quarter) const { return *jigsaw->cardList[static_cast<size_t>(card * 4 + quarter)]; }
    /// Spreads the pieces out flat over the far half of the table, so each can be picked up by pointer.
    void LayOut() {
        int i = 0;
        for (CardLogic* piece : Pieces()) {
            RigidBody& body = *piece->cardPhysic->Rb;
            // Five to a row: piece 7 falls in column 2 of row 1, at x = -9 + 9 = 0 and z = 2 + 5.5
            // = 7.5. Twelve pieces fill three rows, all outside the drop zone.
            body.GetTransform().SetPosition(Centre + glm::vec3(-9 + 4.5f * (i % 5), 0.3f, 2 + 5.5f * (i / 5)));
            body.GetTransform().SetEulerAngles({90, 0, 0});
            // A moved body keeps its speed, so both velocities are cleared or the pieces would
            // slide and spin out of the grid.
            body.SetVelocity(glm::vec3(0));
            body.SetAngularVelocity(glm::vec3(0));
            ++i;
        }
        RunSeconds(1);
    }
    glm::vec2 Screen(glm::vec3 world) const { return glm::vec2(Camera::Main()->WorldToScreenPoint(world)); }
    /// Presses on the piece, moves the pointer to `to` over half a second, holds a moment and lets go.
    void DragTo(const CardLogic& piece, glm::vec3 to) {
        // Both ends are projected before the press, because the piece moves once it is held.
        const glm::vec2 from = Screen(piece.GetTransform().Position()), end = Screen(to);
        Input::QueuePointer(Input::PointerEvent::Kind::Down, from);
        RunFrames(1);
        for (int i = 1; i <= 30; ++i) {
            Input::QueuePointer(Input::PointerEvent::Kind::Move, glm::mix(from, end, static_cast<float>(i) / 30));
            RunFrames(1);
        }
        // The pause lets the carried piece catch up with the pointer and lose its speed, since a
        // piece released in a fast throw may be refused by the frame.
        RunFrames(20);
        highlighted.clear();
        // Has to be read before the release, because the drop puts the highlight out.
        for (int slot = 0; slot < CardTarget::SlotCount; ++slot)
            if (Target().graphicTargets[static_cast<size_t>(slot)]->ActiveSelf()) highlighted.push_back(slot);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, end);
        RunFrames(1);
    }
    void DragIntoSlot(const CardLogic& piece, int slot) {
        DragTo(piece, Target().targets[static_cast<size_t>(slot)]->transform.Position());
        RunSeconds(0.4f);
    }
    /// Puts a piece straight into the target as a drop over slot `slot` would, without the drag.
    void Drop(CardLogic& piece, int slot) {
        // The press comes first because it takes the piece out of any slot it is in, which is how
        // the frame learns where it came from.
        piece.cardPhysic->OnClickDown();
        piece.GetTransform().SetPosition(Target().targets[static_cast<size_t>(slot)]->transform.Position());
        // Without this a piece could still carry speed from the pile and count as flung.
        piece.cardPhysic->Rb->SetVelocity(glm::vec3(0));
        piece.cardPhysic->OnClickUp();
        RunSeconds(0.3f);
    }
    // `left` must be a left-hand slot: 0 measures the top pair, 2 the bottom pair.
    float SlotGapX(int left) const {
        return Target().targets[static_cast<size_t>(left + 1)]->transform.LocalPosition().x -
               Target().targets[static_cast<size_t>(left)]->transform.LocalPosition().x;
    }
    // `top` must be 0 or 1; the slot below it is two further on.
    float SlotGapZ(int top) const {
        return Target().targets[static_cast<size_t>(top)]->transform.LocalPosition().z -
               Target().targets[static_cast<size_t>(top + 2)]->transform.LocalPosition().z;
    }
    // Null when the slot is empty.
    const CardLogic* In(int slot) const { return Target().cards[static_cast<size_t>(slot)].Get(); }
    const MinigamesSave& Save() const { return SaveLoadManager::Instance().minigamesSave; }

    JigsawGameState* jigsaw = nullptr;
    CardTarget* frame = nullptr;
    JigsawGame::JigsawUI* timerScreen = nullptr;
    /// The slots lit as the last drag was about to let go.
    std::vector<int> highlighted;
    Ref<JigsawGame::JigsawTutorial> guide;
    std::string events;
};

TEST_F(JigsawGameTest, PiecesDraggedByPointerIntoTheirCornersJoinCompleteAndTheLastCardFinishesTheLevelOnce) {
    StartJigsaw(1);
    ASSERT_EQ(jigsaw->NumberOfCards, 3);
    ASSERT_EQ(Pieces().size(), 12u) << "four quarters a card";
    // The 25 is split by cards, not pieces: 25 / 3 gives 8, and the last step brings the total to
    // 25.
    EXPECT_EQ(ProgressionManager::GetNextReward(), 8) << "one prize step a card: 25 in three";
    for (CardLogic* piece : Pieces()) {
        const glm::vec3 at = piece->GetTransform().Position() - Centre;
        EXPECT_TRUE(std::abs(at.x) < 20 && at.y > -1 && at.y < 3 && at.z > ZoneLine) << piece->GetObject().name;
    }
    // The settled pile overlaps, and a press on a covered piece would pick up another one.
    LayOut();
    const int before = Money();

    DragIntoSlot(Piece(0, 0), 0);
    EXPECT_EQ(highlighted, std::vector<int>{0}) << "the slot under a piece in the zone lights up";
    EXPECT_FALSE(Target().graphicTargets[0]->ActiveSelf()) << "and goes out with the drop";
    DragIntoSlot(Piece(0, 1), 1);
    ASSERT_EQ(In(0), &Piece(0, 0));
    ASSERT_EQ(In(1), &Piece(0, 1));
    EXPECT_NEAR(SlotGapX(0), Target().spacingX, 1e-3f) << "the two top pieces join";
    // The bottom slots are still empty, so their gap keeps the extra spacing.
    EXPECT_NEAR(SlotGapX(2), Target().spacingX + Target().addedSpacingWhenDifferent, 1e-3f) << "the bottom is open";
    EXPECT_TRUE(Piece(0, 0).cardGraphic->Joined());
    EXPECT_EQ(Piece(0, 0).state, CardState::OnTarget);

    // Slot 3 touches slot 1 from below and is diagonal to slot 0, so three matching corners close
    // both the columns and the rows.
    DragIntoSlot(Piece(0, 3), 3);
    EXPECT_NEAR(SlotGapX(0), Target().spacingX, 1e-3f) << "three of four: closed both ways";
    EXPECT_NEAR(SlotGapZ(1), Target().spacingY, 1e-3f);
    EXPECT_TRUE(Piece(0, 3).cardGraphic->Joined());
    DragIntoSlot(Piece(0, 2), 2);
    RunSeconds(1.5f);
    EXPECT_EQ(events, "++++*");
    EXPECT_EQ(Money() - before, 8) << "the whole card pays one step";
    EXPECT_EQ(Pieces().size(), 8u) << "its pieces are gone";
    EXPECT_EQ(jigsaw->CompletedCards, 1);

    for (int card : {1, 2}) {
        // Uses Drop to save time, as the pointer path was covered by the first card. The 0.9 s
        // after it lets the card finish celebrating and leave the frame.
        for (int quarter = 0; quarter < 4; ++quarter) Drop(Piece(card, quarter), quarter);
        RunSeconds(0.9f);
    }
    EXPECT_EQ(jigsaw->CompletedCards, 3);
    EXPECT_EQ(Save().LevelTotal(), 1) << "the level finishes 1 s after the last celebration";
    RunSeconds(1.1f);
    EXPECT_EQ(Save().LevelTotal(), 2);
    EXPECT_EQ(Money() - before, 25);
    // Calls the finish again by hand to show that a finished level ignores it.
    jigsaw->FinishLevel();
    EXPECT_EQ(Save().LevelTotal(), 2) << "and only once";
}

TEST_F(JigsawGameTest, EveryCompletedCardIsLoggedOnceSoALongLevelShowsItIsMovingOn) {
    // Created before the start, so no line logged during play is missed.
    LogCapture log;
    StartJigsaw(1);
    ASSERT_EQ(jigsaw->NumberOfCards, 3);
    for (int quarter = 0; quarter < 3; ++quarter) Drop(Piece(0, quarter), quarter);
    RunSeconds(1.5f);
    EXPECT_EQ(log.Count("Jigsaw card completed:"), 0) << "three corners are not a card";
    Drop(Piece(0, 3), 3);
    RunSeconds(1.5f);
    EXPECT_EQ(log.Count("Jigsaw card completed: 1 of 3"), 1);
    for (int card : {1, 2}) {
        for (int quarter = 0; quarter < 4; ++quarter) Drop(Piece(card, quarter), quarter);
        RunSeconds(0.9f);
    }
    // The shorter prefix counts the lines of all three cards, so a card logged twice would show up
    // here.
    EXPECT_EQ(log.Count("Jigsaw card completed:"), 3);
    EXPECT_TRUE(log.Has("Jigsaw card completed: 3 of 3"));
}

TEST_F(JigsawGameTest, ADropOnATakenSlotNeverLosesAPiece) {
    StartJigsaw(1);
    // The letter stands for the card and the digit for the quarter, so b3 is the last quarter of
    // the second card. Pieces of different cards are mixed so that the frame can fill up without
    // completing.
    CardLogic &a0 = Piece(0, 0), &a1 = Piece(0, 1), &b2 = Piece(1, 2), &b3 = Piece(1, 3), &c0 = Piece(2, 0);
    Drop(a0, 0);
    Drop(b3, 1);
    // Taken from slot 1 and dropped on slot 0: the two swap.
    b3.cardPhysic->OnClickDown();
    // The slot is free from the moment the piece is lifted, before any frame has run.
    EXPECT_EQ(In(1), nullptr);
    b3.GetTransform().SetPosition(Target().targets[0]->transform.Position());
    b3.cardPhysic->OnClickUp();
    RunSeconds(0.3f);
    EXPECT_EQ(In(0), &b3);
    EXPECT_EQ(In(1), &a0) << "the old piece takes the slot the dropped one came from";

    // From the table onto slot 0: the occupant goes to the free slot nearest the point mirrored through it, never
    // to the slot it was pushed out of.
    Drop(c0, 0);
    EXPECT_EQ(In(0), &c0);
    EXPECT_TRUE(In(2) == &b3 || In(3) == &b3) << "b3 moved to a free slot";
    EXPECT_EQ(In(1), &a0);
    // Fills whichever bottom slot b3 left open, since the test does not fix which one it took.
    Drop(b2, In(2) ? 3 : 2);
    // Full: a drop on a taken slot sends the occupant back to the table, tossed.
    Drop(a1, 1);
    EXPECT_EQ(In(1), &a1);
    EXPECT_EQ(a0.LastPlacedIndex, -1);
    // Checked just after the 0.3 s in Drop, when a0 may still be in the air; only after another
    // second must it lie on the board.
    EXPECT_NE(a0.state, CardState::OnTarget);
    RunSeconds(1);
    EXPECT_EQ(a0.state, CardState::OnBoard);
    // Physics must have the body back, or the piece would hang where its tween ended.
    EXPECT_FALSE(a0.cardPhysic->Rb->IsKinematic());
    // Accounts for all the pieces, not just those moved: one that is neither in a slot nor on the
    // board would make the level impossible to finish.
    for (CardLogic* piece : Pieces()) {
        const bool inSlot = std::ranges::count(Target().cards, piece, [](const auto& ref) { return ref.Get(); }) > 0;
        EXPECT_TRUE(inSlot || piece->state == CardState::OnBoard) << piece->GetObject().name << " is lost";
    }
    EXPECT_EQ(jigsaw->CompletedCards, 0);
}

TEST_F(JigsawGameTest, FourPiecesOfACardInTheWrongCornersNeverCompleteAndTheNextPieceIsTheMissingCorner) {
    StartJigsaw(1);
    EXPECT_EQ(Target().GetNextCard(jigsaw->cardList), &Piece(0, 0)) << "an empty frame asks for the first corner";
    // Mirrors the order, quarter 0 into slot 3, 1 into 2 and so on, so that no piece sits in its
    // own corner although all four belong to one card.
    for (int quarter = 0; quarter < 4; ++quarter) Drop(Piece(0, quarter), 3 - quarter);
    RunSeconds(1);
    EXPECT_EQ(jigsaw->CompletedCards, 0);
    EXPECT_FALSE(Target().AreMatching());
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(Target().cards[slot]->cardGraphic->Joined());
    EXPECT_EQ(Target().GetNextCard(jigsaw->cardList), &Piece(0, 0)) << "it may lie in a wrong slot";

    // Opens the loop afresh, so the pieces and frame used from here on are new ones.
    StartJigsaw(1);
    Drop(Piece(1, 1), 1);
    Drop(Piece(1, 3), 3);
    Drop(Piece(2, 0), 0);
    EXPECT_EQ(Target().NumberOfSameCard(), 2);
    // Card 1 leads with two pieces against one and lacks quarters 0 and 2. Quarter 0 is named
    // first even though a piece of card 2 occupies that corner.
    EXPECT_EQ(Target().GetNextCard(jigsaw->cardList), &Piece(1, 0)) << "the first missing corner of the best card";
}

TEST_F(JigsawGameTest, ADropFlungTowardsThePileOrOutsideTheZoneIsNeverPlaced) {
    StartJigsaw(1);
    CardLogic& piece = Piece(0, 0);
    piece.cardPhysic->OnClickDown();
    piece.GetTransform().SetPosition(Target().targets[0]->transform.Position());
    // The piece is right over slot 0, so only its speed along +z, towards the pile, can keep it
    // from being placed.
    piece.cardPhysic->Rb->SetVelocity({0, 0, 80});
    piece.cardPhysic->OnClickUp();
    EXPECT_EQ(In(0), nullptr);
    // No frame has run since the release, so the refusal is decided in OnClickUp itself.
    EXPECT_EQ(piece.state, CardState::Tweening) << "thrown back from the zone";
    RunSeconds(1);
    EXPECT_EQ(piece.state, CardState::OnBoard);

    piece.cardPhysic->OnClickDown();
    // At z = 0 the piece is well outside the zone, which starts at -12.5, so letting go simply
    // leaves it on the board.
    piece.GetTransform().SetPosition(Centre + glm::vec3(0, 1, 0));
    piece.cardPhysic->Rb->SetVelocity({3, 0, 0});
    piece.cardPhysic->OnClickUp();
    EXPECT_EQ(piece.state, CardState::OnBoard);
    EXPECT_EQ(piece.LastPlacedIndex, -1);
    EXPECT_GT(piece.cardPhysic->Rb->Velocity().x, 1) << "it keeps its momentum";
}

TEST_F(JigsawGameTest, ASkipWhileACardCelebratesStopsItPaysTheRestOnceAndLeavesACleanTable) {
    StartJigsaw(1);
    const int before = Money();
    for (int quarter = 0; quarter < 4; ++quarter) Drop(Piece(0, quarter), quarter);
    // Falls between the burst and the payment. A change to the celebration's length can move this
    // moment out of that gap.
    RunSeconds(0.5f);
    ASSERT_EQ(events, "++++*") << "the card is celebrating, its step not yet paid";
    // Leaves a piece of another card in the frame as well, so the skip has both a celebration and
    // an occupied slot to clear.
    Drop(Piece(1, 0), 0);
    jigsaw->OnRewardedVideo(true);
    RunFrames(2);
    EXPECT_EQ(jigsaw->Table().ChildCount(), 0u) << "no piece and no big card is left";
    EXPECT_TRUE(jigsaw->cardList.empty());
    EXPECT_EQ(In(0), nullptr);
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(Save().LevelTotal(), 2);
    // Outlasts the celebration and the 1 s delay before a level finishes, so a leftover of either
    // would pay or count again.
    RunSeconds(3);
    EXPECT_EQ(Money() - before, 25) << "no celebration pays a step after the skip";
    EXPECT_EQ(Save().LevelTotal(), 2);
}

TEST_F(JigsawGameTest, TheFirstLevelsGuideSendsEveryPieceToItsOwnCornerAndPointsAtTheNext) {
    StartJigsaw(0);
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->DoingTutorial());
    EXPECT_TRUE(Target().GoToCorrectSpot);
    // The 3 s that StartJigsaw waits already cover the hand's 2 s delay.
    EXPECT_TRUE(HandShown()) << "2 s after the enter the hand demonstrates";
    CardLogic& piece = Piece(1, 2);
    // Slot 0 is wrong for quarter 2 on purpose, so the piece lands properly only if the guide's
    // GoToCorrectSpot redirects it.
    Drop(piece, 0);
    EXPECT_EQ(In(2), &piece) << "dropped over slot 0, it goes to its own corner";
    EXPECT_FALSE(HandShown()) << "a placement hides the hand";
    RunSeconds(2.2f);
    EXPECT_TRUE(HandShown()) << "and it comes back 2 s later";
    jigsaw->OnRewardedVideo(true);
    RunFrames(2);
    EXPECT_FALSE(HandShown()) << "a skip takes the hand away";
    // The redirect must end with the guide, or later drops would go on correcting themselves.
    EXPECT_FALSE(Target().GoToCorrectSpot);
}

TEST_F(JigsawGameTest, TheTimerScreenShowsOnlyARunningCountdownWhichACelebrationPausesAndNothingStarts) {
    StartJigsaw(1);
    ASSERT_TRUE(timerScreen->GetObject().ActiveSelf()) << "on while the jigsaw is entered";
    EXPECT_FALSE(timerScreen->timerBadge->ActiveSelf()) << "no countdown runs in play";
    // Minutes and seconds are both padded to two digits: 75 s is one minute and 15 s, shown as
    // 01:15.
    for (const auto& [seconds, shown] : {std::pair{600, "10:00"}, {75, "01:15"}, {59, "00:59"}, {0, "00:00"}}) {
        timerScreen->OnTimerChanged(seconds);
        EXPECT_EQ(timerScreen->timerText->Text(), shown);
    }
    // A celebration leaves a countdown that never started stopped.
    for (int quarter = 0; quarter < 4; ++quarter) Drop(Piece(0, quarter), quarter);
    // Long enough for the celebration to end, which is when a paused countdown is set going again.
    RunSeconds(1);
    EXPECT_FALSE(timerScreen->timer->IsRunning());

    GameTimer& timer = *timerScreen->timer;
    timer.StartTimer();
    RunSeconds(1.1f);
    EXPECT_EQ(timerScreen->timerText->Text(), "00:59");
    for (int quarter = 0; quarter < 4; ++quarter) Drop(Piece(1, quarter), quarter);
    // With the 0.3 s in the last Drop this is about 0.8 s after the card was whole, inside the
    // celebration; the next half second takes it past the end.
    RunSeconds(0.5f);
    EXPECT_FALSE(timer.IsRunning()) << "paused while the card celebrates";
    RunSeconds(0.5f);
    EXPECT_TRUE(timer.IsRunning()) << "and on again after it";
}

}  // namespace
