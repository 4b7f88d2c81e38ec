#include "packs/unpack/unpack_state.h"

#include <gtest/gtest.h>

#include "collection/views/pack_views.h"
#include "collection/views/unpacked_card.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "packs/unpack/unpack_card_spawner.h"
#include "packs/unpack/unpack_fixture.h"

namespace {

struct Counts {
    int opening = 0, opened = 0, goesAway = 0, arrived = 0;
};

class UnpackStateTest : public UnpackTest {
protected:
    void SetUp() override {
        UnpackTest::SetUp();
        UnpackState::OnPackOpening.Add(this, [this] { ++counts.opening; });
        UnpackState::OnPackOpened.Add(this, [this] { ++counts.opened; });
        UnpackState::OnPackGoesAway.Add(this, [this] { ++counts.goesAway; });
        UnpackCardSpawner::OnAnimationEnd.Add(this, [this] { ++counts.arrived; });
    }
    void TearDown() override {
        for (auto* event : {&UnpackState::OnPackOpening, &UnpackState::OnPackOpened, &UnpackState::OnPackGoesAway,
                            &UnpackCardSpawner::OnAnimationEnd})
            event->RemoveAll(this);
        UnpackTest::TearDown();
    }
    Counts counts;
};

TEST_F(UnpackStateTest, TheTearFollowsTheDragAndSpringsBackWithoutAnnouncingTheWayBack) {
    Open({"C1", "C2"}, false);
    ASSERT_EQ(GameStateManager::State(), state);
    EXPECT_TRUE(state->PackModel()->GetObject().ActiveSelf());
    EXPECT_EQ(spawner->Cards().size(), 2u);

    // A tenth of the screen is 0.4 of the tear: not open, and each 0.05 of growth was announced.
    Press(0.3f);
    for (int i = 1; i <= 4; ++i) MoveTo(0.3f + 0.025f * i);
    EXPECT_NEAR(state->TearProgress(), 0.4f, 1e-4f);
    EXPECT_EQ(counts.opening, 4);
    Release(0.4f);
    RunSeconds(0.16f);
    EXPECT_EQ(state->TearProgress(), 0);
    EXPECT_EQ(counts.opening, 4);

    // A new press completes a spring-back still running; exactly half the tear is not enough to open.
    Drag(0.3f, 0.4f);
    Press(0.25f);
    EXPECT_EQ(state->TearProgress(), 0);
    MoveTo(0.375f);
    EXPECT_EQ(state->TearProgress(), 0.5f);
    EXPECT_FALSE(state->Opened());
    // A drag to the left does nothing at all.
    MoveTo(0.1f);
    EXPECT_EQ(state->TearProgress(), 0);
    Release(0.1f);
    EXPECT_EQ(counts.opened, 0);

    // That drag went back to nothing before its release: the next one still announces its first step.
    const int announced = counts.opening;
    Press(0.3f);
    MoveTo(0.32f);
    EXPECT_EQ(counts.opening, announced + 1);
    Release(0.32f);
}

TEST_F(UnpackStateTest, PastHalfwayThePackOpensDropsItsCardsAndHidesWhenTheyArrive) {
    struct Case {
        std::vector<std::string> cards;
        float unpackDelay;
    };
    alsoBuild = [this] {
        state->darkBackground = &Object::Create("Darkening").Add<MeshRenderer>();
        state->darkBackgroundCurve = Curve{.keys = {{0, 0, 0, 0}, {1, 0.7f, 0, 0}}};
    };
    // A pack with a new hit is held longer before it lets its cards out, and the stage darkens behind it.
    for (const Case& c : {Case{{"C1", "C2"}, 0.1f}, Case{{"C1", "H1"}, 1.f}}) {
        counts = {};
        Open(c.cards, false);
        SCOPED_TRACE(c.cards.back());
        EXPECT_EQ(state->ContainsHitCard(), c.unpackDelay == 1.f);
        EXPECT_FALSE(state->darkBackground->Enabled()) << "a clear sheet is not drawn";
        EXPECT_FALSE(spawner->CardsParent()->ActiveSelf()) << "sealed cards are not drawn";
        Drag(0.3f, 0.45f, 0.1f);
        EXPECT_TRUE(state->Opened());
        EXPECT_EQ(counts.opened, 1);
        // Each frame of the drag grew the tear by 0.1, so each was announced.
        EXPECT_GE(counts.opening, 6);
        // The tear runs on to the end by itself, still announcing its steps.
        RunSeconds(0.4f);
        EXPECT_EQ(state->TearProgress(), 1);
        EXPECT_GE(counts.opening, 6 + 4);
        EXPECT_EQ(state->darkBackground->Enabled(), state->ContainsHitCard());
        RunSeconds(c.unpackDelay + 0.45f);
        EXPECT_TRUE(spawner->CardsParent()->ActiveSelf()) << "out of the pack, the cards show";
        EXPECT_EQ(counts.goesAway, 0);
        RunSeconds(0.1f);
        EXPECT_EQ(counts.goesAway, 1);
        RunSeconds(1.4f);
        EXPECT_EQ(counts.arrived, 1);
        EXPECT_FALSE(state->PackModel()->GetObject().ActiveSelf());
        EXPECT_FALSE(state->Enabled());
        // New hits lie face down once the cards are at rest.
        const glm::vec3 back = spawner->Cards().back()->GetObject().transform.Forward();
        EXPECT_NEAR(back.z, c.unpackDelay == 1.f ? -1 : 1, 1e-4f);
        EXPECT_NEAR(glm::distance(spawner->CardsParent()->transform.Position(), glm::vec3(300, 14, 4)), 0, 1e-3f);
    }
}

TEST_F(UnpackStateTest, ResumingWithNoStoredPackGoesHomeOnce) {
    Open({}, false);
    RunSeconds(1.5f);
    EXPECT_EQ(homeEntries, 1);
    const GameState* current = GameStateManager::State();
    EXPECT_TRUE(dynamic_cast<const HomeStand*>(current));
    EXPECT_EQ(SaveLoadManager::Instance().playerSave.GetGameLoopPhase(), GameLoopPhase::Home);
    EXPECT_FALSE(UnpackState::SetupPackInstantly);
}

}  // namespace
