/*
 * Checks how the progression map shows a player's progress through card pools, and how dots are
 * laid along its paths. Show reads the saved pool and the cards owned, then sets the state of
 * sections, checkpoints and paths; PlayHitFoundAnimation reveals the next checkpoint over time.
 * The tests reduce what is drawn to short strings and flags and compare those. The last test
 * builds a path in a world of its own, without the map.
 */
#include <gtest/gtest.h>

#include "collection/collection_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "support/game_shaders.h"
#include "support/ui_fixture.h"
#include "ui/progression_map/checkpoints.h"
#include "ui/progression_map/progression_map_path_ui.h"
#include "ui/progression_map/progression_map_section_ui.h"
#include "ui/progression_map/progression_map_ui.h"
#include "ui/progression_map/progression_map_view.h"

namespace {

using namespace UI::ProgressionMap;

/// The map over the fixture's three pools (M1, M2 of Meadow, D1 of Dunes; three hits each), the player in M2.
class ProgressionMapTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        RunUiPasses(world, this);
        // Index 1 is M2, the second pool; it is set before the map is built, and leaves one pool
        // passed and one still ahead.
        save.currentPackPoolIndex = 1;
        world.Build([this] {
            Object& canvas = Object::Create("Canvas");
            canvas.Add<Canvas>();
            map = &MakeProgressionMapUI(canvas, 20);
        });
        RunFrames(2);
    }

    // A wrong index throws through at(), even a negative one, which becomes a huge size_t.
    ProgressionMapSectionUI& Section(int index) const { return *GetAllSections().at(static_cast<size_t>(index)); }
    std::vector<ProgressionMapSectionUI*> GetAllSections() const {
        return map->GetObject().GetAllInChildren<ProgressionMapSectionUI>(true);
    }
    /// "a" active, "c" current, "-" neither, per card checkpoint.
    static std::string States(const ProgressionMapSectionUI& section) {
        // The glow is tested first, so a checkpoint that is both active and current reads as 'c'.
        std::string states;
        for (const auto& checkpoint : section.CardCheckpoints())
            states += checkpoint->glow->ActiveSelf() ? 'c' : checkpoint->activeUI->ActiveSelf() ? 'a' : '-';
        return states;
    }
    static bool Reached(const ProgressionMapSectionUI& section) { return !section.CheckPoint().lockedUI->ActiveSelf(); }
    // Judges a path by its first dot only, so it turns true as soon as lighting begins. A key
    // without dots counts as unlit.
    bool Lit(const std::string& key) const {
        const auto* dots = map->path->DotsOf(key);
        return dots && !dots->empty() && dots->front()->color == map->path->lightColor;
    }

    GameShaders shaders;
    ProgressionMapUI* map = nullptr;
};

TEST_F(ProgressionMapTest, PassedPoolsAreCompleteTheCurrentOneCountsItsHitsAndLaterOnesAreLocked) {
    map->Show();
    EXPECT_EQ(map->CurrentSection(), &Section(1));
    EXPECT_EQ(States(Section(0)), "aaa");
    // No hit of M2 is owned yet, so only the way into the section is lit and none of its card
    // checkpoints.
    EXPECT_EQ(States(Section(1)), "---");
    EXPECT_TRUE(Reached(Section(1)));
    EXPECT_FALSE(Reached(Section(2)));
    EXPECT_EQ(States(Section(2)), "---");
    EXPECT_TRUE(Lit("M2_main"));
    EXPECT_FALSE(Lit("M2_0"));

    Rules().AddCardToGlobalCollection(Card("H1"));
    Rules().AddCardToGlobalCollection(Card("H2"));
    map->Show();
    // Two of three hits: the latest is the current checkpoint and the one before it is merely
    // active. Path keys count from zero, so "M2_1" leads to the second checkpoint.
    EXPECT_EQ(States(Section(1)), "ac-");
    EXPECT_TRUE(Lit("M2_1"));
    EXPECT_FALSE(Lit("M2_2"));
}

TEST_F(ProgressionMapTest, AFoundHitLightsTheWayToItsCheckpointAndNothingPlaysOnceAllAreFound) {
    Rules().AddCardToGlobalCollection(Card("H1"));
    map->Show();
    // The hit is announced before it joins the collection: one card is owned, so the reveal aims
    // at the second checkpoint.
    Sequence reveal = map->PlayHitFoundAnimation(*Card("H2"));
    // Stops partway, when the path has begun to light; the next wait lets the whole sequence
    // finish.
    RunSeconds(1.5f);
    EXPECT_TRUE(Lit("M2_1"));
    RunSeconds(5);
    EXPECT_FALSE(reveal.IsActive());
    EXPECT_EQ(States(Section(1))[1], 'c') << "the new hit's checkpoint is current, before the card is owned";
    EXPECT_EQ(States(Section(1))[2], '-');
    EXPECT_TRUE(map->backButton->GetObject().ActiveSelf());

    Rules().AddCardToGlobalCollection(Card("H2"));
    Rules().AddCardToGlobalCollection(Card("H3"));
    // All three hits are owned by now, so no checkpoint is left to reveal.
    Sequence none = map->PlayHitFoundAnimation(*Card("H3"));
    RunFrames(2);
    EXPECT_FALSE(none.IsActive()) << "an empty sequence completes at once";
}

TEST_F(ProgressionMapTest, AHitFoundBeforeTheMapWasShownIsMeasuredAgainstThePlayersOwnPool) {
    // The map starts on the first pool's section; let that pool need a single hit, where the player's needs three.
    Section(0).cardCheckpoints.resize(1);
    Rules().AddCardToGlobalCollection(Card("H1"));
    // Called without Show, so the map has to find the player's section itself. Measured against
    // the first section's single checkpoint, a second hit would have nothing to light.
    Sequence reveal = map->PlayHitFoundAnimation(*Card("H2"));
    RunFrames(2);
    EXPECT_TRUE(reveal.IsActive()) << "the second hit of three has a checkpoint to light";
    EXPECT_EQ(map->CurrentSection(), &Section(1));
    RunSeconds(7);
    EXPECT_EQ(States(Section(1))[1], 'c');
}

TEST(ProgressionMapPath, DotsAreSpacedAlongTheCurveBothEndsIncluded) {
    // Declared before the world that is given it, so the clock is destroyed after that world.
    VirtualClock clock{UtcTime{}};
    World world{clock};
    Object& root = Object::Create("Path");
    root.transform.MakeRect();
    auto& path = root.Add<ProgressionMapPathUI>();
    path.container = root;
    // Supplies the dots the path asks for: plain images with a rect, since only their number and
    // positions matter here.
    path.dotPrefab = [](Object& container) -> Image& {
        Object& dot = container.AddChild("Dot");
        dot.transform.MakeRect();
        return dot.Add<Image>();
    };
    path.checkpoints = {{"a", {0, 0}}, {"b", {0, 120}}};
    path.GenerateDots();
    ASSERT_NE(path.DotsOf("b"), nullptr);
    // Four dots with one on each end leave three gaps over the 120 units, 40 each when evenly
    // spaced.
    ASSERT_EQ(path.DotsOf("b")->size(), 4u);
    EXPECT_EQ((*path.DotsOf("b")).front()->GetTransform().Position().y, 0);
    EXPECT_NEAR((*path.DotsOf("b")).back()->GetTransform().Position().y, 120, 1e-3);
    // Dots are filed under the checkpoint they lead to, so the first checkpoint, with nothing
    // before it, has none.
    EXPECT_EQ(path.DotsOf("a"), nullptr);
}

}  // namespace
