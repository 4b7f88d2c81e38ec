/*
 * Plays the find-the-fake game on a bare table: the pointer moves a magnifying glass while the
 * tests watch the deck, glass, gauge, guide and money. StartFindFake opens the loop, whose scene
 * build runs the `buildTable` set in SetUp and fills the raw pointers, then enters the state.
 * Static events of the spot and the glass append letters to `events`: H for hooked, S for fill
 * started, X for fill stopped, F for filled. The waits follow the deal: the first group is on show
 * 1.05 s after the start and the glass works by about 3.65 s, so a changed delay shifts many of
 * them.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_object.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/minigame_fixture.h"
#include "minigames/physical/find_fake/find_fake_card.h"
#include "minigames/physical/find_fake/find_fake_card_animator.h"
#include "minigames/physical/find_fake/find_fake_deck.h"
#include "minigames/physical/find_fake/find_fake_game_state.h"
#include "minigames/physical/find_fake/find_fake_spot.h"
#include "minigames/physical/find_fake/find_fake_tutorial.h"
#include "minigames/physical/find_fake/magnify_glass.h"
#include "support/hint_hand.h"
#include "ui/tutorial/virtual_hand.h"

using namespace FindFake;

namespace {

// Centre is a world position, the other two are local to the table. Centre.y is 0, so a world
// height can be compared with GlassRest.y directly, while x needs Centre.x taken off.
constexpr glm::vec3 Centre{4200, 0, 0}, ScanAt{0, 0, 5}, GlassRest{0, 0.3f, -10};

// Wires by hand what the card and its spot point to, so that a card without art still has a flaw
// to find and a gauge whose fill can be read.
FindFakeCard& BareCard(Object& deck) {
    Object& root = deck.AddChild("Card");
    root.Add<FindFakeCardAnimator>();
    auto& card = root.Add<FindFakeCard>();
    Object& flaw = root.AddChild("Flaw");
    flaw.transform.SetLocalPosition({0, 0.06f, 0});
    auto& spot = flaw.Add<FindFakeSpot>();
    // With one second to fill, amounts read as seconds: half a second over the flaw gives 0.5, and
    // the time left is 1 minus the amount.
    spot.fillTime = 1;
    Object& gauge = flaw.AddChild("Gauge");
    gauge.Add<Canvas>();
    Object& ring = AddRect(gauge, "Ring", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    spot.radialFill = &ring.Add<Image>();
    card.Spot = &spot;
    return card;
}

/// Find the fake beside memory: level 0 deals three cards of three copies each, a second level two of two; the
/// gauge fills in 1 s. The glass rests below the row; the pointer moves it.
class FindFakeGameTest : public MiniGameTest {
protected:
    // Only stores the table builder; game, deck, glass and guide stay null until a test opens the
    // loop.
    void SetUp() override {
        MiniGameTest::SetUp();
        // `duplicates` counts the copies beyond the first: 3 cards with 2 duplicates make 3 * 3 =
        // 9 cards in the deck.
        AddGame("FindFake", R"("levelsSettings": [{"cardsAmount": 3, "duplicates": 2},
            {"cardsAmount": 20, "duplicates": 1}], "challengeLevelsSettings": [{"cardsAmount": 2, "duplicates": 1}],
            "deckSpacing": 0.1, "scanSpacing": 6.8, "showCardDelay": 0.5)");
        buildTable = [this] {
            Object& root = AddTable("FindFake", "FindFakeGame", Centre, {0, 80, -12});
            Object& stateObject = root.AddChild("FindFake State");
            game = &stateObject.Add<FindFakeGameState>();
            Object& deckObject = stateObject.AddChild("Deck");
            deckObject.transform.SetLocalPosition({-8, 0, -14});
            deck = &deckObject.Add<FindFakeDeck>();
            deck->cardPrefab = [](Object& parent) -> FindFakeCard& { return BareCard(parent); };
            game->deck = deck;
            game->table = &deckObject;
            Object& scan = stateObject.AddChild("Scan");
            scan.transform.SetLocalPosition(ScanAt);
            game->scanTrans = &scan;
            Object& glassObject = stateObject.AddChild("Glass");
            glassObject.transform.SetLocalPosition(GlassRest);
            glass = &glassObject.Add<MagnifyGlass>();
            // Kept from being the main camera, because Over projects through Camera::Main() and
            // needs the table's view there.
            glassObject.AddChild("Lens Camera").Add<Camera>().main = false;
            glass->indicatorHud = &glassObject.AddChild("Hud");
            glass->indicatorTrans = &glassObject.AddChild("Arrow");
            game->magGlass = glass;
            AddHand();
            guide = &Object::Create("FindFake Tutorial").Add<FindFakeTutorial>();
        };
        // The event hands over the seconds left to fill and the amount already filled; both are
        // kept so a resumed fill can be checked for its rate.
        FindFakeSpot::OnSpotStartFill.Add(this, [this](float left, float fill) {
            events += "S";
            lastStart = {left, fill};
        });
        FindFakeSpot::OnSpotStopFilling.Add(this, [this] { events += "X"; });
        FindFakeSpot::OnSpotFilled.Add(this, [this] { events += "F"; });
        MagnifyGlass::OnTargetHooked.Add(this, [this] { events += "H"; });
    }
    // The events are static and outlive the fixture. Their handlers capture `this`, so one left
    // behind would write into a destroyed fixture during a later test.
    void TearDown() override {
        FindFakeSpot::OnSpotStartFill.RemoveAll(this);
        FindFakeSpot::OnSpotStopFilling.RemoveAll(this);
        FindFakeSpot::OnSpotFilled.RemoveAll(this);
        MagnifyGlass::OnTargetHooked.RemoveAll(this);
        MiniGameTest::TearDown();
    }

    void StartFindFake(const std::function<void(SaveLoadManager&)>& prepare = {}) {
        OpenLoop([&](SaveLoadManager& store) {
            // Unlocking comes before `prepare`, since tests set the level through
            // gamesProgress.front(), which needs this game's record to exist.
            store.minigamesSave.UnlockGame("FindFakeGameState");
            if (prepare) prepare(store);
        });
        GameStateManager::SetState<FindFakeGameState>(true);
    }
    /// Waits for the next group to land and the glass to rise.
    void AwaitGroup() { RunSeconds(0.5f * static_cast<float>(deck->Duplicates() - 1) + 1 + 0.6f); }
    /// Where on the screen the pointer puts the glass right over a point of the table.
    glm::vec2 Over(glm::vec3 world) const {
        // Takes x and z from the point but the height from the glass at rest. The camera looks
        // down at a slant, so projecting the card's own height would put the glass beside the
        // point.
        return glm::vec2(Camera::Main()->WorldToScreenPoint({world.x, glass->AwakePos().y, world.z}));
    }
    void Hold(glm::vec3 world) { Input::QueuePointer(Input::PointerEvent::Kind::Down, Over(world)); }
    void MoveTo(glm::vec3 world) { Input::QueuePointer(Input::PointerEvent::Kind::Move, Over(world)); }
    // Lets go over the resting place, so the last pointer position is not above a card.
    void Release() { Input::QueuePointer(Input::PointerEvent::Kind::Up, Over(glass->AwakePos())); }
    // Looks only at the group on show. Throwing when there is no fake makes the test fail with a
    // message instead of dereferencing null.
    FindFakeCard& Fake() const {
        for (const auto& card : deck->CurrentCards())
            if (card && card->IsFake()) return *card;
        throw std::logic_error("no fake on show");
    }
    // Read afresh on each call, as the cards move while they are dealt; a stored position would go
    // stale with the next group.
    glm::vec3 Flaw() const { return Fake().Spot->GetTransform().Position(); }
    /// Holds the glass over the group's flaw until it is found.
    void FindTheFake() {
        // 2.2 s leaves time for the glass to reach the flaw on top of the 1 s the gauge takes.
        Hold(Flaw());
        RunSeconds(2.2f);
        Release();
        RunFrames(1);
    }

    FindFakeGameState* game = nullptr;
    FindFakeDeck* deck = nullptr;
    MagnifyGlass* glass = nullptr;
    Ref<FindFakeTutorial> guide;
    std::string events;
    std::pair<float, float> lastStart{0, 0};
};

TEST_F(FindFakeGameTest, GroupsLandInARowWithOneFakeEachAndEveryFindPaysAStepUntilTheLevelEnds) {
    StartFindFake();
    ASSERT_EQ(deck->Cards().size(), 9u);
    const std::vector<CardData*>& picked = game->Cards();
    for (size_t k = 0; k < 3; ++k) {
        int fakes = 0;
        // Copies of one card lie next to each other in the deck, so card k owns indices k * 3 to k
        // * 3 + 2.
        for (size_t i = 0; i < 3; ++i) fakes += deck->Cards()[k * 3 + i]->IsFake();
        EXPECT_EQ(fakes, 1) << "card " << k;
    }
    const int before = Money(), saved = SavedMoney();
    RunSeconds(1.05f);
    ASSERT_EQ(deck->CurrentCards().size(), 3u);
    EXPECT_EQ(deck->CurrentCards()[0]->cardData, picked.back()) << "the top of the deck is the last card's copies";
    RunSeconds(2.6f);
    // With three copies the middle one lies at the scan point, giving x offsets of -6.8, 0 and 6.8
    // from Centre.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(deck->CurrentCards()[static_cast<size_t>(i)]->GetTransform().Position().x - Centre.x,
                    6.8f * static_cast<float>(i - 1), 1e-3f);
    EXPECT_TRUE(glass->Working());

    FindTheFake();
    EXPECT_EQ(Money() - before, 8) << "25 in three steps: 8, 8 and 9";
    EXPECT_EQ(SavedMoney(), saved) << "steps are written only at the finish";
    RunSeconds(1.5f);
    // Group 0 was found above, so two groups remain; the 1.5 s after a find lets the old group go
    // before AwaitGroup counts the next deal.
    for (int group = 1; group < 3; ++group) {
        AwaitGroup();
        FindTheFake();
        RunSeconds(1.5f);
    }
    EXPECT_EQ(Money() - before, 25);
    EXPECT_EQ(SavedMoney(), saved + 25);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1);
    EXPECT_TRUE(deck->IsEmpty());
}

TEST_F(FindFakeGameTest, TheGaugeFillsOnlyOverTheFlawDrainsAtTheSameRateAndResumes) {
    StartFindFake();
    RunSeconds(1.05f);
    // While the glass rises it neither follows the finger nor looks for the flaw.
    RunSeconds(2.1f);
    // The finger is already on the flaw while the glass rises, so an empty `events` shows that the
    // glass ignores it until it works.
    Hold(Flaw());
    RunSeconds(0.3f);
    EXPECT_FALSE(glass->Working());
    EXPECT_EQ(events, "");
    RunSeconds(0.3f);
    ASSERT_TRUE(glass->Working());
    // Waits frame by frame for the fill to start, so the 0.5 s measured next does not include the
    // glass's travel; the cap keeps a missing event from hanging the test.
    for (int frame = 0; frame < 120 && events.find('S') == std::string::npos; ++frame) RunFrames(1);
    EXPECT_EQ(events, "HS") << "hooked once as it closes in, then the gauge starts";
    const FindFakeSpot& spot = *Fake().Spot;
    RunSeconds(0.5f);
    EXPECT_NEAR(spot.FillAmount(), 0.5f, 0.05f) << "a full gauge takes its fill time";

    MoveTo(Flaw() + glm::vec3(0, 0, -4));
    // Drains about 0.4 of the roughly 0.5 filled, so something is left for the next check to see
    // falling.
    RunSeconds(0.4f);
    EXPECT_EQ(events.substr(2), "X") << "leaving stops the fill once";
    const float left = spot.FillAmount();
    RunSeconds(0.05f);
    EXPECT_LT(spot.FillAmount(), left);
    MoveTo(Flaw());
    RunSeconds(0.8f);
    EXPECT_EQ(events.substr(2), "XHS") << "a new approach hooks again, and the fill resumes";
    // With a 1 s gauge, a fill resumed at 0.2 must report 0.8 s left; a restart with the full
    // second would break the sum.
    EXPECT_NEAR(lastStart.first, 1 - lastStart.second, 1e-4f) << "the rest of a fill, at the same rate";
    EXPECT_THAT(events, ::testing::Not(::testing::HasSubstr("HH")));
    RunSeconds(1.5f);
    EXPECT_EQ(events.back(), 'F');
}

TEST_F(FindFakeGameTest, ThePrizeHasAStepForEachCardThePickFound) {
    // The second row asks for twenty cards; the set has eight.
    StartFindFake([](SaveLoadManager& store) { store.minigamesSave.gamesProgress.front().level = 1; });
    EXPECT_EQ(game->Cards().size(), 8u);
    // Integer division gives 3 a step. Dividing by the twenty cards asked for would give 1.
    EXPECT_EQ(ProgressionManager::GetNextReward(), 25 / 8);
    EXPECT_EQ(deck->Cards().size(), 16u);
}

TEST_F(FindFakeGameTest, ASkipMidGroupLowersTheGlassClearsTheTableEndsTheGuideAndFinishesOnce) {
    StartFindFake();
    // Stops at 3.45 s, with the group dealt and the glass still on its way up.
    RunSeconds(1.05f + 2.1f + 0.3f);
    ASSERT_TRUE(guide && guide->Guiding());
    const int before = Money();
    game->OnRewardedVideo(true);
    RunFrames(2);
    // No step had been paid yet, so the skip pays the whole prize at once.
    EXPECT_EQ(Money() - before, 25);
    EXPECT_TRUE(deck->Cards().empty());
    EXPECT_TRUE(deck->CurrentCards().empty());
    EXPECT_TRUE(deck->GetObject().Children().empty());
    EXPECT_FALSE(guide->GetObject().ActiveSelf());
    EXPECT_FALSE(HandShown());
    // Long enough for a deal or a finish left pending by the skip to show itself.
    RunSeconds(3);
    EXPECT_FALSE(glass->Working());
    EXPECT_NEAR(glass->GetTransform().Position().y, GlassRest.y, 1e-3f);
    EXPECT_EQ(SaveLoadManager::Instance().minigamesSave.LevelTotal(), 1) << "no deal or second finish follows";
    EXPECT_EQ(Money() - before, 25);
}

TEST_F(FindFakeGameTest, TheGuideTapsTheRestingGlassThenFollowsItAndGoesAtTheFirstFind) {
    StartFindFake();
    RunSeconds(1.05f + 2.1f + 0.6f);
    ASSERT_TRUE(guide && guide->Guiding());
    const auto handAt = [this] { return HandAt(*virtualHand); };
    RunSeconds(0.7f);
    EXPECT_EQ(guide->Phase(), 0);
    EXPECT_TRUE(HandShown()) << "the hand taps the glass at rest";
    EXPECT_LT(glm::distance(handAt(), glm::vec2(Camera::Main()->WorldToScreenPoint(glass->AwakePos()))), 2.f);
    // Three units short of the flaw the glass follows the finger without filling, which holds the
    // guide in its middle phase.
    Hold(Flaw() + glm::vec3(0, 0, -3));
    RunSeconds(0.2f);
    EXPECT_EQ(guide->Phase(), 1);
    EXPECT_FALSE(HandShown());
    MoveTo(Flaw());
    RunSeconds(0.5f);
    EXPECT_EQ(guide->Phase(), 2);
    RunSeconds(1.5f);
    EXPECT_FALSE(guide->GetObject().ActiveSelf()) << "the first find ends the guide";
    Release();
    RunFrames(1);
}

TEST_F(FindFakeGameTest, ALaterLevelHasNoGuide) {
    StartFindFake([](SaveLoadManager& store) { store.minigamesSave.gamesProgress.front().level = 1; });
    // By 4 s the first level's guide would already be showing.
    RunSeconds(4);
    EXPECT_FALSE(guide->GetObject().ActiveSelf());
}

}  // namespace
