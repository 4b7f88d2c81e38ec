/*
 * Walks the scripted tutorial step by step with real pointer input, then checks the single
 * abilities hint that belongs to the following state. Each wait names the step it expects, so a
 * press that advanced too far or not at all ends in a timeout. The tutorial's state is read back
 * from the save, where the scripted battle leaves Abilities and the hint leaves Completed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle_fixture.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tournament_battle_tutorial_ui.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"

namespace {

using namespace TournamentBattle;

class TutorialBattleTest : public BattleTest {
protected:
    int Step() const { return TournamentBattleTutorial::Instance()->CurrentPhaseIndex(); }

    /// Runs frames until the condition holds, for at most `seconds` of game frames; tells whether it came.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10) {
        // Counts frames at 60 a second, 600 for the default, so the wait also ends while the time
        // scale is 0.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            RunFrames(1);
        }
        // One last look, because the condition may have come true in the final frame.
        return condition();
    }
    bool RunUntilStep(int step) {
        return RunUntil([&] { return Step() == step; });
    }

    void TapScreen(glm::vec2 screen) {
        // Down and up are queued a frame apart, so the press and the release are handled in
        // separate frames.
        Input::QueuePointer(Input::PointerEvent::Kind::Down, screen);
        RunFrames(1);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, screen);
        RunFrames(2);
    }
    void TapAnywhere() { TapScreen({20, 20}); }
};

TEST_F(TutorialBattleTest, EachPressAdvancesOneStepTheGuidedTapsWantTheirCardAndTheBattleGoesOnAsANormalOne) {
    OpenBattle(0);
    StartBattle(TutorialDeck(true), TutorialDeck(false));
    ASSERT_EQ(PhaseName(), "TournamentBattle::Phases::TutorialPhase");

    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(RunUntilStep(step)) << "step " << step;
        TapAnywhere();
    }
    ASSERT_TRUE(RunUntilStep(4)) << "the first guided tap: the player's middle card";
    // Tries both kinds of wrong press, another card and empty board, and gives a mistaken advance
    // five frames to appear.
    TapCard(*OpponentSlot(2));
    TapAnywhere();
    RunFrames(5);
    EXPECT_EQ(Step(), 4) << "a press off the card asked for does not advance";
    TapCard(*PlayerSlot(1));
    ASSERT_TRUE(RunUntilStep(5));
    // Kept before the tap because its power is read after the strike.
    Card* target = OpponentSlot(1);
    TapCard(*target);

    ASSERT_TRUE(RunUntilStep(6)) << "the first strike's outcome";
    EXPECT_EQ(Time::TimeScale(), 0) << "the game stands still while it is explained";
    // The target's 0 power and the attacker's 15 are final when the explanation opens, so the
    // strike is settled before time stops.
    EXPECT_EQ(PlayerSlot(1)->Power(), 15);
    EXPECT_EQ(target->Power(), 0);
    TapAnywhere();
    EXPECT_EQ(Time::TimeScale(), 1);

    ASSERT_TRUE(RunUntilStep(7)) << "the opponent's turn";
    TapAnywhere();
    ASSERT_TRUE(RunUntilStep(8));
    TapAnywhere();
    ASSERT_TRUE(RunUntilStep(9)) << "the second guided tap: the player's third card";
    TapCard(*PlayerSlot(2));
    ASSERT_TRUE(RunUntilStep(10));
    // The first target fell in this slot, so the card tapped now is its replacement.
    TapCard(*OpponentSlot(1));
    ASSERT_TRUE(RunUntilStep(11)) << "the throw's outcome, once its target is down";
    // Step 11 can begin while time still runs, so the stop is waited for and not expected at once.
    EXPECT_TRUE(RunUntil([] { return Time::TimeScale() == 0; }, 2)) << "the throw's target falls, then it is explained";
    TapAnywhere();
    ASSERT_TRUE(RunUntilStep(12));
    TapAnywhere();

    // The state is already saved here, before the battle has gone over to its normal turns.
    EXPECT_EQ(SaveLoadManager::Instance().tournamentsSave.TutorialState(), TournamentSave::BattleTutorial::Abilities);
    ASSERT_TRUE(RunUntil([&] { return PhaseName() == "TournamentBattle::Phases::PlayerAttackPhase"; }));
    EXPECT_EQ(TournamentBattleTutorial::CurrentTutorial(), nullptr) << "later battles of this run are normal";
}

TEST_F(TutorialBattleTest, TheAbilitiesHintShowsTheSharedTextOnceAndCompletesTheTutorial) {
    Write("ScriptableData/L10n",
          R"({"type": "L10n", "tournamentBattleAbilitiesTutorial": {"table": "Battle", "entry": "shared-hint"}})");
    OpenBattle(1);
    TournamentBattleTutorialUI& ui = *TournamentBattleTutorial::Instance()->UI;
    // The message label is built by hand and must be in place before the battle starts and fills
    // it.
    Object& message = ui.GetObject().AddChild("Message");
    message.Add<Label>();
    ui.messageText = &message.Add<LocalizedLabel>();
    StartBattle(Deck({10, 20, 30, 40, 45, 50}), Deck({5, 15, 25, 35, 45, 60}));

    ASSERT_TRUE(ui.GetObject().ActiveSelf()) << "the hint holds the battle after the first deal";
    const LocalizedString* shown = ui.messageText->StringReference();
    ASSERT_NE(shown, nullptr);
    // The entry comes from the shared asset written above, which shows that the hint takes its
    // text from there.
    EXPECT_EQ(shown->Entry(), "shared-hint");
    TapAnywhere();
    RunSeconds(0.2f);
    EXPECT_FALSE(ui.GetObject().ActiveSelf()) << "one tap closes it";
    EXPECT_EQ(SaveLoadManager::Instance().tournamentsSave.TutorialState(), TournamentSave::BattleTutorial::Completed);
}

}  // namespace
