/*
 * Sends experience icons to the level bar and checks the level and count it shows once they land.
 * The fixture puts the saved experience and a small level table in place before the bar is built,
 * then counts landings through the bar's static event. Tests start a spray, run three seconds of
 * frames and compare the text.
 */
#include "ui/level/player_level_ui.h"

#include <gtest/gtest.h>

#include <cmath>

#include "collection/economy/economy.h"
#include "collection/level/player_level_manager.h"
#include "core/saves/save_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/paths.h"
#include "ui/kit/bars.h"
#include "ui/level/player_level_ui_view.h"

namespace {

/// A level bar at level 0 with 80 experience, over a table asking 100, then 30, then 200.
class PlayerLevelUITest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        RegisterEconomyTypes();
        Screen::SetSize({540, 1170});
        Wake().playerSave.AddExperience(80);
        tables.WriteAsset("ScriptableData/Player Level Progression", R"({
            "type": "PlayerLevelProgressionData",
            "levels": [{"experienceToLevelUp": 100}, {"experienceToLevelUp": 30}, {"experienceToLevelUp": 200}]})");
        UseAssets(tables.Path());
        world->Build([this] {
            Object& canvas = Object::Create("Canvas");
            canvas.Add<Canvas>();
            bar = &MakePlayerLevelUI(canvas, Anchor::TopLeft, 360, {40, -60}, 5);
        });
        PlayerLevelUI::OnCollected.Add(this, [this] { ++landings; });
    }
    void TearDown() override {
        // The event is static and its handler captures this fixture, so a handler left behind
        // would be called on a destroyed object by a later test.
        PlayerLevelUI::OnCollected.RemoveAll(this);
        SaveStoreTest::TearDown();
    }

    void RunSeconds(float seconds) {
        // Rounds up to whole frames, so the time run is not shorter than the time asked for.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)); ++i) RunFrame();
    }
    // Joins both labels, as in "1 80/100". The level in the text is one above ShownLevel, which
    // counts from zero.
    std::string Shown() const { return bar->levelText->Text() + " " + bar->experienceText->Text(); }

    TempFolder tables;
    PlayerLevelUI* bar = nullptr;
    int landings = 0;
};

TEST_F(PlayerLevelUITest, FollowsTheIconsUpThroughLevelsAtMostOneALanding) {
    EXPECT_EQ(Shown(), "1 80/100");
    EXPECT_EQ(PlayerLevelUI::Instance(), bar);

    // One icon carries 60: level 1 is reached with 40 over, which covers level 2's 30, but only at the next landing.
    PlayerLevelManager::AddExperienceParticles(1, 1, glm::vec3(0));
    // The two calls add 1 + 59 = 60 to the saved 80. Of those 140, level 1 takes 100 and level 2
    // takes 30, which leaves 10 of 200, a fill of 0.05.
    PlayerLevelManager::OnExperienceUIParticles(59, 1, glm::vec3(0), 0.1f);
    RunSeconds(3);
    EXPECT_EQ(landings, 16);
    EXPECT_EQ(bar->ShownLevel(), 2);
    EXPECT_EQ(Shown(), "3 10/200");
    EXPECT_NEAR(bar->fillBar->Progress(), 0.05f, 1e-6);
    EXPECT_FALSE(bar->Active());
}

TEST_F(PlayerLevelUITest, ASingleLandingCoveringTwoRequirementsRaisesTheLevelOnce) {
    PlayerLevelManager::OnExperienceUIParticles(1, 1, glm::vec3(0), 0.1f);
    RunSeconds(3);
    // 80 + 1 = 81 stays below the 100 asked for, so only the count moves.
    EXPECT_EQ(Shown(), "1 81/100");
    PlayerLevelManager::OnExperienceUIParticles(1, 1, glm::vec3(0), 0.1f);
    PlayerLevelManager::OnExperienceUIParticles(48, 1, glm::vec3(0), 0.1f);
    RunSeconds(3);
    // 81 + 49 = 130 covers 100 and then 30; the landings of the second spray step through both.
    EXPECT_EQ(Shown(), "3 0/200");
}

}  // namespace
