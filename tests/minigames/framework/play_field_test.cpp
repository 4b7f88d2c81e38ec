/*
 * Checks the parts that mini-games lay their cards out and take input with: grid patterns, pointer
 * routing, card picks, the countdown, the walls around the view and the spawn area. Pure layout is
 * tested by calling it directly, while the rest runs in a small world advanced by frames or
 * seconds. The pointer and timer fixtures write each event as a string into a list, so a test can
 * check the order of events as well as their number.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/card_data.h"
#include "core/services/random/random.h"
#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/bound_colliders.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/game_timer.h"
#include "minigames/framework/grid_pattern.h"
#include "minigames/framework/minigame_utility.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/minigame_fixture.h"
#include "support/world_fixture.h"

namespace {

using ::testing::ElementsAre;

// One cell is 3.65 wide: half of a 6.3 wide card, 3.15, plus the spacing of 0.5. The cells run
// from x 0 to 2, so their middle, 1, lands on the given centre: cell 0 goes to -3.65, cell 2 to
// 3.65 and cell 1 to 0. The third card sits on layer 1 and so lies 0.5 up.
TEST(GridPatternTest, CellsAreHalfACardPlusSpacingCentredOnTheGroundWithLayersStackingUp) {
    GridPatternData pattern;
    pattern.positions = {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}};
    const auto at = pattern.GetPositions({0, 0, 0}, 0.5f, 0.5f);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0].x, -3.65f, 1e-5f);
    EXPECT_NEAR(at[1].x, 3.65f, 1e-5f);
    EXPECT_NEAR(at[2].x, 0.f, 1e-5f);
    EXPECT_NEAR(at[2].y, 0.5f, 1e-5f);
    EXPECT_FALSE(pattern.IsFlat());
}

TEST(GridPatternTest, APlainGridHoldsEveryCardOnItsOwnCellWithinTheWidth) {
    for (int count : {1, 6, 10, 14, 24}) {
        const GridPatternData grid = FlatGrid(count, 4);
        ASSERT_EQ(static_cast<int>(grid.positions.size()), count);
        EXPECT_TRUE(grid.IsFlat());
        const Bounds bounds = grid.GetBounds();
        // A card is two cells wide, so four abreast stand at x 0, 2, 4 and 6, which spans 6.
        EXPECT_LE(bounds.max.x - bounds.min.x, 6.f) << count << " cards stay within four abreast";
        for (size_t i = 0; i < grid.positions.size(); ++i)
            for (size_t j = i + 1; j < grid.positions.size(); ++j) {
                // Two cards are clear of each other once they are two cells apart on either axis;
                // height is left out because the grid is flat.
                const GridCell a = grid.positions[i], b = grid.positions[j];
                EXPECT_TRUE(std::abs(a.x - b.x) >= 2 || std::abs(a.z - b.z) >= 2) << count << ": cards overlap";
            }
    }
}

class ClickManagerTest : public WorldTest {
protected:
    void SetUp() override {
        // Pointer events are only queued by the tests; the world's input step takes them in, so
        // each one needs a frame to have an effect.
        world.OnInput.Add(this, [] { Input::BeginFrame(); });
        world.Build([this] {
            Object& lens = Object::Create("Camera");
            lens.transform.SetPosition({0, 0, -50});
            lens.Add<Camera>();
            clicks = &Object::Create("Clicks").Add<ClickManager>();
            // The targets are 6 wide and 20 apart, so one pointer position can't hit both.
            a = &Target("A", -10);
            b = &Target("B", 10);
        });
        RunFrames(1);
    }
    ClickTarget& Target(std::string name, float x) {
        Object& object = Object::Create(name);
        object.transform.SetPosition({x, 0, 0});
        object.Add<Pickable>().size = {6, 6, 0};
        auto& target = object.Add<ClickTarget>();
        // The flag tells a press made on the target, "down", from a pointer that arrives already
        // pressed, "enter". The handlers copy the name, since the parameter is gone by the time
        // they are called.
        target.onMouseDown.Add(&target,
                               [this, name](bool held) { heard.push_back(name + (held ? " enter" : " down")); });
        target.onMouseUp.Add(&target, [this, name] { heard.push_back(name + " up"); });
        target.onMouseExit.Add(&target, [this, name] { heard.push_back(name + " exit"); });
        target.onDragStart.Add(&target, [this, name] { heard.push_back(name + " drag"); });
        target.onDragEnd.Add(&target, [this, name] { heard.push_back(name + " drag end"); });
        return target;
    }
    glm::vec2 On(float x) const { return glm::vec2(Camera::Main()->WorldToScreenPoint({x, 0, 0})); }
    void Pointer(Input::PointerEvent::Kind kind, glm::vec2 at) {
        Input::QueuePointer(kind, at);
        RunFrames(1);
    }

    // The input state is global, so a press left over from one test would otherwise carry into the
    // next.
    void TearDown() override { Input::Reset(); }

    ClickManager* clicks = nullptr;
    ClickTarget* a = nullptr;
    ClickTarget* b = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ClickManagerTest, APressThatMovesFromOneTargetToAnotherTellsEachWhatHappened) {
    clicks->SetActive(true);
    Pointer(Input::PointerEvent::Kind::Down, On(-10));
    Pointer(Input::PointerEvent::Kind::Move, On(10));
    Pointer(Input::PointerEvent::Kind::Up, On(10));
    // A keeps the drag because the press began on it: it hears the drag end although the pointer
    // is released over B, which gets the up. On the move, A's exit comes before B's enter.
    EXPECT_THAT(heard, ElementsAre("A down", "A drag", "A exit", "B enter", "B up", "A drag end"));
}

TEST_F(ClickManagerTest, OffItIgnoresThePointerAndAReleaseMadeMeanwhileArrivesWhenItIsOn) {
    clicks->SetActive(true);
    Pointer(Input::PointerEvent::Kind::Down, On(-10));
    clicks->SetActive(false);
    // No move was sent, so the drag began with the press alone.
    EXPECT_THAT(heard, ElementsAre("A down", "A drag", "A drag end")) << "switching off ends the drag";
    Pointer(Input::PointerEvent::Kind::Up, On(-10));
    Pointer(Input::PointerEvent::Kind::Down, On(10));
    Pointer(Input::PointerEvent::Kind::Up, On(10));
    EXPECT_EQ(heard.size(), 3u);
    clicks->SetActive(true);
    RunFrames(1);
    // The release reaches A, which took the press, even though the pointer's last event was over
    // B.
    EXPECT_EQ(heard.back(), "A up");
}

class MiniGameUtilityTest : public MiniGameTest {};

TEST_F(MiniGameUtilityTest, APickAsksMoreThanTheSetHoldsAndStopsWithEveryCardOnce) {
    OpenLoop();
    // Twelve are asked for with repeated colours allowed, but the pick ends at eight instead of
    // repeating a card or looping on. A repeated card would make the set below smaller than the
    // list.
    const std::vector<CardData*> picked = MiniGameUtility::GetCardsByColor(12, true);
    EXPECT_EQ(picked.size(), 8u) << "the set holds eight cards";
    std::set<CardData*> distinct(picked.begin(), picked.end());
    EXPECT_EQ(distinct.size(), picked.size());
}

TEST_F(MiniGameUtilityTest, WithoutRepeatedColoursAPickHasOneCardOfEachColour) {
    OpenLoop();
    const std::vector<CardData*> picked = MiniGameUtility::GetCardsByColor(8, false);
    // The eight cards have six colours, two of them used twice, so a pick of eight without
    // repeated colours ends at six.
    ASSERT_EQ(picked.size(), 6u);
    std::set<ColorCategory> colours;
    for (const CardData* card : picked) colours.insert(card->GetColorCategory());
    EXPECT_EQ(colours.size(), 6u);
}

TEST_F(MiniGameUtilityTest, APickIsRememberedForTheTwoPicksAfterIt) {
    OpenLoop();
    const auto all = MiniGameUtility::GetCardsByColor(8, true);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_TRUE(std::ranges::all_of(all, MiniGameUtility::IsRecentCard));
    // A pick of no cards still counts as a pick: it ages the memory without adding to it. The
    // first one leaves the eight cards recent, the second drops them.
    MiniGameUtility::GetCardsByColor(0, true);
    EXPECT_TRUE(std::ranges::all_of(all, MiniGameUtility::IsRecentCard));
    MiniGameUtility::GetCardsByColor(0, true);
    EXPECT_TRUE(std::ranges::none_of(all, MiniGameUtility::IsRecentCard));
}

}  // namespace

namespace {

class GameTimerTest : public WorldTest {
protected:
    void SetUp() override {
        GameTimer::OnTimerStart.Add(this, [this](int seconds) { heard.push_back("start " + std::to_string(seconds)); });
        GameTimer::OnTimerTick.Add(this, [this](int seconds) { heard.push_back(std::to_string(seconds)); });
        GameTimer::OnTimerEnd.Add(this, [this] { heard.push_back("end"); });
    }
    // The timer's events are static and outlive the fixture, so handlers left on them would be
    // called on a destroyed object in a later test.
    void TearDown() override {
        GameTimer::OnTimerStart.RemoveAll(this);
        GameTimer::OnTimerTick.RemoveAll(this);
        GameTimer::OnTimerEnd.RemoveAll(this);
    }
    // Created as the fixture is constructed, after the base class and before SetUp. Nothing is
    // missed by subscribing later, because the countdown starts only when a test asks for it.
    GameTimer& timer = Object::Create("Timer").Add<GameTimer>();
    std::vector<std::string> heard;
};

TEST_F(GameTimerTest, ACountdownTellsEachSecondOnceThenItsEnd) {
    timer.matchTime = 3;
    timer.StartTimer();
    RunSeconds(0.9f);
    EXPECT_THAT(heard, ElementsAre("start 3"));
    // 3.9 seconds have run by now, past the end of a 3 second match. The full 3 is told only by
    // the start event, never as a tick.
    RunSeconds(3);
    EXPECT_THAT(heard, ElementsAre("start 3", "2", "1", "0", "end"));
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(GameTimerTest, PausingHoldsTheTimeLeftAndANeverStartedCountdownStaysStopped) {
    timer.PauseTimer();
    timer.ResumeTimer();
    RunSeconds(1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(heard.empty());
    timer.StartTimer();
    RunSeconds(0.5f);
    timer.PauseTimer();
    RunSeconds(5);
    // The countdown starts at 60 and ran for half a second; the 5 paused seconds don't count.
    // Another 0.6 brings it to about 58.9, which passes 59 once and gives the single tick expected
    // below.
    EXPECT_NEAR(timer.CurrentTimer(), 59.5f, 0.05f);
    timer.ResumeTimer();
    RunSeconds(0.6f);
    EXPECT_THAT(heard, ElementsAre("start 60", "59"));
}

}  // namespace

namespace {

class BoundCollidersTest : public WorldTest {
protected:
    void SetUp() override {
        world.Build([this] {
            Object& lens = Object::Create("Camera");
            lens.transform.SetPosition({0, 60, 0});
            lens.transform.SetEulerAngles({90, 0, 0});
            auto& camera = lens.Add<Camera>();
            Object& field = Object::Create("Bounds");
            bounds = &field.Add<BoundColliders>();
            bounds->cam = &camera;
            bounds->offset = {100, 0, 0, 0};
        });
        RunFrames(1);
    }
    BoundColliders* bounds = nullptr;
};

TEST_F(BoundCollidersTest, APointPastAWallIsClampedOntoItsInnerFaceAndOutsideOnlyAUnitFurther) {
    ASSERT_EQ(bounds->planes.size(), 4u);
    ASSERT_EQ(bounds->outsidePlanes.size(), 6u);
    // The normal points into the field and the signed distance is dot(normal, point) + distance.
    // Minus normal times distance is therefore a point on the face, and going against the normal
    // leaves the field.
    const BoundColliders::Plane& left = bounds->planes[0];
    // A point on the left wall's inner face, then 0.3 and 1.2 units beyond it.
    const glm::vec3 onFace = -left.normal * left.distance;
    const glm::vec3 justPast = onFace - left.normal * 0.3f, farPast = onFace - left.normal * 1.2f;
    EXPECT_NEAR(left.SignedDistance(bounds->ClampPosition(justPast)), 0.f, 1e-4f);
    // Clamping acts at the wall itself, but a point counts as outside only a unit further on: 0.3
    // past is still in, 1.2 past is out.
    EXPECT_FALSE(bounds->IsOutside(justPast));
    EXPECT_TRUE(bounds->IsOutside(farPast));
    EXPECT_FALSE(bounds->IsOutside({0, 0, 0}));
    // Four of the six outside planes go with the walls and the other two limit the height, so a
    // point in the middle of the view can still be outside.
    EXPECT_TRUE(bounds->IsOutside({0, -5.5f, 0}));
    EXPECT_TRUE(bounds->IsOutside({0, 20.5f, 0}));
    EXPECT_GT(left.normal.x, 0.99f) << "the wall at the screen's left pushes back to the right";
    EXPECT_LT(onFace.x, -1.f) << "left of the view's centre, inset by a unit";
}

TEST(PhysicCardsSpawnerAreaTest, ATurnedOverCardLiesFaceDownAndEveryCardStartsOverTheCircle) {
    VirtualClock clock{UtcTime{std::chrono::seconds(1'800'000'000)}};
    World world{clock};
    PhysicCardsSpawnerArea* area = nullptr;
    world.Build([&] { area = &Object::Create("Area").Add<PhysicCardsSpawnerArea>(); });
    // Tilts of at most 45 degrees each way: a card not turned over still faces up.
    area->spawnRandomRotationForward = area->spawnRandomRotationRight = 90;
    for (uint64_t seed = 1; seed < 40; ++seed) {
        Random::Seed(seed);
        bool rotated = false;
        const glm::quat rotation = area->RandomSpawnRotation(rotated);
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        // With both tilts at their limit of 45 degrees, up.y is 0.5 (cos 45 twice), still above
        // zero. Only turning the card over can make it negative, so its sign must agree with the
        // flag.
        EXPECT_EQ(up.y < 0, rotated) << seed;
        const glm::vec3 at = area->RandomSpawnPos();
        // The area stands at the origin, so the length of x and z is the distance from the
        // circle's centre.
        EXPECT_LE(glm::length(glm::vec2(at.x, at.z)), area->spawnRadius + 1e-3f);
        EXPECT_GE(at.y, 0.f);
        EXPECT_LE(at.y, area->spawnRadius / 2);
    }
}

}  // namespace
