/*
 * Plays rounds of match-cards with the game's own state, logic and physics components on a table
 * and cards assembled in code. `SetUp` hands `BuildTable` to the base fixture, `StartMatchCards`
 * opens the loop and deals, and the tests then move cards with `Drop` or queued pointer events.
 * Results are read back through the `game` pointer, the saved money and levels, and the `events`
 * string, to which three static callbacks append words in the order they fire. `RunSeconds` and
 * `RunFrames` move time on, so whatever is asserted straight after a drop must already have
 * happened inside that call.
 */
#include <gmock/gmock.h>

#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/minigame_fixture.h"
#include "minigames/physical/common/physical_table_view.h"
#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/match_cards/match_cards_logic.h"
#include "minigames/physical/match_cards/match_cards_physic.h"
#include "minigames/physical/match_cards/match_cards_spawner.h"
#include "support/camera_pose.h"

namespace {

using MatchCardsGame::CardState;
using MatchCardsGame::MatchCardsLogic;

constexpr glm::vec3 Centre{3900, 0, 0};
// Both are z offsets from the table's centre. The zone line at -17.5 lies between the spots at -25
// and the spawn area at 4, so a card on a spot is past the line and one in the pile is not.
constexpr float SpotsZ = -25, ZoneLine = -17.5f;

// The drag handlers are bound to the physics component, not to the logic, so a press and a release
// enter through `MatchCardsPhysic`. `Drop` relies on this when it calls the same two handlers
// directly.
MatchCardsLogic& BareCard(Object& parent) {
    Object& root = parent.AddChild("Card");
    ClickTarget& click = PhysicalTable::CardBody(root, {6.3f, 8.8f, 0.2f});
    auto& physic = root.Add<MatchCardsGame::MatchCardsPhysic>();
    auto& logic = root.Add<MatchCardsLogic>();
    click.onDragStart.Add(&physic, &MatchCardsGame::MatchCardsPhysic::OnClickDown);
    click.onDragEnd.Add(&physic, &MatchCardsGame::MatchCardsPhysic::OnClickUp);
    return logic;
}

/// Match-cards beside memory, built as the game builds it but without art: level 0 deals 2 pairs, later levels 3.
class MatchCardsGameTest : public MiniGameTest {
protected:
    // The table is only registered here; it gets built once a test opens the loop. Each callback
    // adds its word with a trailing space, so one string comparison checks the kind, number and
    // order of the events: "check check ok " means two checks and then a match.
    void SetUp() override {
        MiniGameTest::SetUp();
        AddGame("MatchCards", R"("levelsSettings": [{"numberOfCouples": 2}, {"numberOfCouples": 3}],
            "challengeLevelsSettings": [{"numberOfCouples": 2}])");
        buildTable = [this] { BuildTable(); };
        MatchCardsGameState::OnMatchOk.Add(this, [this] { events += "ok "; });
        MatchCardsGameState::OnMatchFail.Add(this, [this] { events += "fail "; });
        MatchCardsGameState::OnAfterMatchCheck.Add(this, [this] { events += "check "; });
    }
    // The three events are static and outlive the fixture, while their callbacks capture `this`.
    // They are removed by owner before the base teardown, or a later test's match would write into
    // a destroyed `events`.
    void TearDown() override {
        MatchCardsGameState::OnMatchOk.RemoveAll(this);
        MatchCardsGameState::OnMatchFail.RemoveAll(this);
        MatchCardsGameState::OnAfterMatchCheck.RemoveAll(this);
        MiniGameTest::TearDown();
    }

    void BuildTable() {
        Object& root = Object::Create("MatchCards Game");
        root.transform.SetPosition(Centre);
        PhysicalTable::Floor(root, {200, 200});
        // The lens is made before the rest because `Walls` below takes it as an argument.
        Camera& lens = AddCameraPose(root, "MatchCardsGame", {0, 88, -27}, Centre + glm::vec3(0, 0, -4));
        lens.fieldOfView = 44;
        Object& stateObject = root.AddChild("MatchCards State");
        Object& spots = PhysicalTable::Marker(stateObject, "Spots", {0, 0.2f, SpotsZ});
        PhysicalTable::Marker(spots, "Spot (0)", {-4.2f, 0, 0});
        PhysicalTable::Marker(spots, "Spot (1)", {4.2f, 0, 0});
        game = &stateObject.Add<MatchCardsGameState>();
        game->table = stateObject.AddChild("Cards");
        game->bounds = PhysicalTable::Walls(stateObject, lens, {80, 1100, 80, 450});
        game->cardTargets = spots;
        game->bottomCollider = PhysicalTable::Marker(stateObject, "Zone Line", {0, 0, ZoneLine});
        game->respawnPositionTr = PhysicalTable::Marker(stateObject, "Respawn", {0, 15, 4});
        game->returnTweenDistanceTr = PhysicalTable::Marker(stateObject, "Return Point", {0, 5, -8});
        auto& spawner = PhysicalTable::SpawnArea(stateObject, {0, 12, 4}, 9, 2)
                            .GetObject()
                            .Add<MatchCardsGame::MatchCardsSpawner>();
        // The explicit return type matters: without it the lambda would deduce a plain value and
        // hand back a copy instead of the component sitting on the new object.
        spawner.cardPrefab = [](Object& parent) -> MatchCardsLogic& { return BareCard(parent); };
        game->spawner = spawner;
    }

    // One level is completed in the save before the game starts, so the table deals level 1 with 3
    // pairs and `LevelTotal` reads 1 until the test finishes a level. The 3 seconds let the deal
    // end before a card is touched.
    void StartMatchCards() {
        OpenLoop([&](SaveLoadManager& store) {
            store.minigamesSave.UnlockGame("MatchCardsGameState");
            store.minigamesSave.CompleteLevel();
        });
        GameStateManager::SetState<MatchCardsGameState>(true);
        RunSeconds(3);
    }

    // Twins sit next to each other in the list: `Card(1, 0)` is index 2 and `Card(1, 1)` index 3.
    // The index refers to the list as it is now, so once a pair has left, the same arguments name
    // other cards.
    MatchCardsLogic& Card(int card, int copy) const { return *game->Cards()[static_cast<size_t>(card * 2 + copy)]; }
    /// Drops a card over a spot as a release there would, without the drag.
    void Drop(MatchCardsLogic& card, int spot) {
        MatchCardsGame::MatchCardsPhysic& physic = *card.GetObject().Get<MatchCardsGame::MatchCardsPhysic>();
        // No frame runs between press and release, so the card is still exactly 1 above the spot
        // when `OnClickUp` decides where it goes, and the zeroed velocity leaves no motion from
        // before.
        physic.OnClickDown();
        card.GetTransform().SetPosition(game->TargetPosition(spot) + glm::vec3(0, 1, 0));
        physic.Body()->SetVelocity(glm::vec3(0));
        physic.OnClickUp();
    }
    const MinigamesSave& Save() const { return SaveLoadManager::Instance().minigamesSave; }

    MatchCardsGameState* game = nullptr;
    std::string events;
};

TEST_F(MatchCardsGameTest, TwinsOnTheSpotsFlyOffPayingAStepEachAndTheLastPairFinishesTheLevelOneSecondLater) {
    StartMatchCards();
    ASSERT_EQ(game->Cards().size(), 6u) << "two of each of three cards";
    // 25 over six cards gives 4 a step with 1 left over. The first pair therefore pays 8, and the
    // total asserted at the end is still the full 25.
    EXPECT_EQ(ProgressionManager::GetNextReward(), 4) << "a step for every card: 25 in six";
    const int before = Money();
    // Dragged by pointer onto the left spot, it rests there; the other spot is still empty, so no check runs.
    MatchCardsLogic& first = Card(0, 0);
    // The card is laid flat at a known place away from the spots and given half a second to
    // settle, so that `from` is measured where it really rests.
    first.GetTransform().SetPosition(Centre + glm::vec3(-8, 1, -2));
    first.GetTransform().SetEulerAngles({90, 0, 0});
    RunSeconds(0.5f);
    const auto screen = [](glm::vec3 at) { return glm::vec2(Camera::Main()->WorldToScreenPoint(at)); };
    const glm::vec2 from = screen(first.GetTransform().Position()), to = screen(game->TargetPosition(0));
    Input::QueuePointer(Input::PointerEvent::Kind::Down, from);
    RunFrames(1);
    for (int i = 1; i <= 30; ++i) {
        // Thirty moves, one a frame, run from 1/30 of the way to exactly `to`; the cast keeps the
        // fraction from being an integer division that stays 0 until the last step.
        Input::QueuePointer(Input::PointerEvent::Kind::Move, glm::mix(from, to, static_cast<float>(i) / 30));
        RunFrames(1);
    }
    // The pointer is held still over the spot so that the body can catch up before the release.
    RunFrames(20);
    Input::QueuePointer(Input::PointerEvent::Kind::Up, to);
    RunSeconds(0.5f);
    ASSERT_EQ(first.state, CardState::Target);
    EXPECT_EQ(game->CardsOnTarget[0], &first);
    EXPECT_EQ(events, "check ");

    Drop(Card(0, 1), 0);
    RunSeconds(0.6f);
    EXPECT_EQ(events, "check check ok ") << "its twin goes beside it; the check comes before the match";
    EXPECT_EQ(Money() - before, 8);
    EXPECT_EQ(game->Cards().size(), 4u);
    // The matched pair left the list: its first two cards are now the next pair.
    for (int pairs = 2; pairs > 0 && game->Cards().size() == static_cast<size_t>(pairs * 2); --pairs) {
        // The loop condition checks the list size before these calls index into it: 4 cards for
        // the first pass, 2 for the second. If a pair failed to match, the loop stops and the
        // assertions below report it.
        Drop(Card(0, 0), 1);
        Drop(Card(0, 1), 0);
        RunSeconds(0.6f);
    }
    EXPECT_EQ(Save().LevelTotal(), 1);
    // The level is still unfinished 0.6 s after the last drop and must be finished at 1.4 s, which
    // brackets the one-second delay.
    RunSeconds(0.8f);
    EXPECT_EQ(Save().LevelTotal(), 2) << "1 s after the last pair";
    EXPECT_EQ(Money() - before, 25);
}

TEST_F(MatchCardsGameTest, TwoDifferentCardsShakeAndGoBackIntoThePileAndTheNextCheckWaitsASecond) {
    StartMatchCards();
    MatchCardsLogic &a = Card(0, 0), &b = Card(1, 0);
    Drop(a, 0);
    RunSeconds(0.4f);
    // Dropping `a` alone already logged a check; clearing it leaves only what the second card
    // causes.
    events.clear();
    Drop(b, 1);
    RunSeconds(0.35f);
    EXPECT_EQ(events, "fail ") << "the miss is told at once";
    RunSeconds(0.4f);
    EXPECT_EQ(a.state, CardState::Board) << "shaken for 0.3 s, thrown back in 0.1 s";
    EXPECT_EQ(b.state, CardState::Board);
    EXPECT_FALSE(a.GetObject().Get<RigidBody>()->IsKinematic());
    EXPECT_EQ(events, "fail ");
    // This brings the time since the second drop to 0.35 + 0.4 + 0.6 = 1.35 s, past the one-second
    // wait, whereas at 0.75 s the check was still absent.
    RunSeconds(0.6f);
    EXPECT_EQ(events, "fail check ") << "a second after the miss";
    EXPECT_EQ(game->CardsOnTarget[0], nullptr);
    EXPECT_EQ(game->Cards().size(), 6u);
}

TEST_F(MatchCardsGameTest, ACardDroppedOnItsTwinsSpotGoesToTheOtherAndPushesItsOccupantBack) {
    StartMatchCards();
    // The references are taken before the first drop because a match removes cards and shifts the
    // indexes. After the final wait only `other` is read, as the twins have left the list by then.
    MatchCardsLogic &a = Card(0, 0), &twin = Card(0, 1), &other = Card(1, 0);
    Drop(other, 1);
    RunSeconds(0.1f);
    Drop(a, 0);
    RunSeconds(0.1f);
    // `other` is still on its way to spot 1 when a's twin is dropped on spot 0: it goes to spot 1 instead.
    Drop(twin, 0);
    // No frame has run since the drop, so the spot must change hands within the release itself.
    EXPECT_EQ(game->CardsOnTarget[1], &twin);
    EXPECT_EQ(other.TargetIndex(), -1);
    EXPECT_EQ(other.state, CardState::Tweening) << "thrown back into the pile";
    RunSeconds(1);
    EXPECT_EQ(other.state, CardState::Board);
    EXPECT_EQ(game->Cards().size(), 4u) << "the twins matched";
}

TEST_F(MatchCardsGameTest, PickingARestingCardUpEmptiesItsSpotAndNoCheckRuns) {
    StartMatchCards();
    MatchCardsLogic& card = Card(0, 0);
    Drop(card, 0);
    RunSeconds(0.4f);
    events.clear();
    // The press alone is tested: the spot, the card's state and the body's return to physics are
    // all checked before another frame runs.
    card.GetObject().Get<MatchCardsGame::MatchCardsPhysic>()->OnClickDown();
    EXPECT_EQ(game->CardsOnTarget[0], nullptr);
    EXPECT_EQ(card.state, CardState::Dragging);
    EXPECT_FALSE(card.GetObject().Get<RigidBody>()->IsKinematic());
    EXPECT_EQ(events, "");
}

TEST_F(MatchCardsGameTest, ASkipWhileAPairFliesTogetherPaysTheRestOnceAndLeavesACleanTable) {
    StartMatchCards();
    const int before = Money();
    Drop(Card(0, 0), 0);
    Drop(Card(0, 1), 1);
    // The wait ends after the match is announced but before the pair has paid, so the skip has to
    // cover the full 25 and stop the pair's own payment.
    RunSeconds(0.4f);
    ASSERT_EQ(events, "check check ok ") << "the pair flies together, its steps not yet paid";
    game->OnRewardedVideo(true);
    RunFrames(2);
    EXPECT_EQ(game->Table().ChildCount(), 0u);
    EXPECT_TRUE(game->Cards().empty());
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(Save().LevelTotal(), 2);
    // Three seconds outlast the interrupted flight, so a leftover payment or second level finish
    // would show up here.
    RunSeconds(3);
    EXPECT_EQ(Money() - before, 25) << "no card of the pair pays after the skip";
    EXPECT_EQ(Save().LevelTotal(), 2);
}

}  // namespace
