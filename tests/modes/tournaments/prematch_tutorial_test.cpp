/*
 * Raises the opening events of the pre-match and deck-building screens by hand and checks whether
 * the tutorial overlay starts running. Neither screen is built: the overlay listens to their
 * static events and decides from the tutorial stage and phase held in the tournaments save.
 * Start() therefore has to come before an event is raised or Running() is asked.
 */
#include "modes/tournaments/tutorial/prematch_tutorial_ui.h"

#include <gtest/gtest.h>

#include "battle/prematch/pre_match_ui.h"
#include "core/saves/save_fixture.h"
#include "engine/scene/object.h"
#include "modes/tournaments/deck_building_ui.h"

namespace {

using Phase = TournamentSave::PrematchPhase;
using Stage = TournamentSave::BattleTutorial;
using Tournaments::Tutorial::PrematchTutorialUI;

/// The tutorials' overlay alone: which screen opening starts a tutorial, in which saved stage and phase.
class PrematchTutorialTest : public SaveStoreTest {
protected:
    void Start(Stage stage, Phase phase) {
        // The overlay is built before the stage and phase are set, so the cases rely on it reading
        // the save when a screen opens, not when it is created.
        WakeWithUi([](Object& canvas) { canvas.AddChild("Tutorial").Add<PrematchTutorialUI>(); });
        SaveLoadManager::Instance().tournamentsSave.SetTutorialState(stage);
        SaveLoadManager::Instance().tournamentsSave.SetPrematchTutorialPhase(phase);
    }
    static bool Running() { return PrematchTutorialUI::Instance()->Running(); }
};

TEST_F(PrematchTutorialTest, EachScreenStartsItsOwnTutorialInItsPhaseOnceTheBasicsBattleIsDone) {
    struct Case {
        Stage stage;
        Phase phase;
        bool preMatch;  // else the deck-building screen opens
        bool starts;
    };
    // Completed with DeckBuilding comes up twice: the pre-match screen starts nothing in that
    // phase, the deck-building screen does.
    for (const Case& row : std::vector<Case>{{Stage::Basics, Phase::RealPower, true, false},
                                             {Stage::Basics, Phase::DeckBuilding, false, false},
                                             {Stage::Abilities, Phase::RealPower, true, true},
                                             {Stage::Completed, Phase::RealPower, false, false},
                                             {Stage::Completed, Phase::DeckBuilding, true, false},
                                             {Stage::Completed, Phase::DeckBuilding, false, true},
                                             {Stage::Completed, Phase::Completed, true, false}}) {
        Start(row.stage, row.phase);
        row.preMatch ? PreMatchUI::OnShow.Raise() : Tournaments::DeckBuildingUI::OnDeckBuildingUI.Raise(true);
        EXPECT_EQ(Running(), row.starts) << static_cast<int>(row.stage) << " " << static_cast<int>(row.phase) << " "
                                         << (row.preMatch ? "pre-match" : "deck building");
        // Without a fresh world, the tutorial started by the Abilities row would still be running
        // in the next row, which expects none.
        world.reset();
    }
}

TEST_F(PrematchTutorialTest, ClosingTheDeckBuildingScreenStartsNothing) {
    Start(Stage::Completed, Phase::DeckBuilding);
    Tournaments::DeckBuildingUI::OnDeckBuildingUI.Raise(false);
    EXPECT_FALSE(Running());
}

}  // namespace
