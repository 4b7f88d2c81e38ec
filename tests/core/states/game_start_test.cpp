/*
 * Starts the game by running one frame and compares the journal of hooks and state operations with
 * the expected order. The hooks and the saved phase have to be in place before that frame, because
 * the manager reads them as it starts. One parameterised test covers the saved phases; the others
 * set debug switches or remove the hooks.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/states/game_state_fixture.h"
#include "support/debug_switches.h"
#include "support/log_capture.h"

namespace {

using Journal = std::vector<std::string>;

/// The start with every hook noting itself in the journal.
class GameStartTest : public GameStateTest {
protected:
    void SetUp() override {
        // Has to come first: the base assigns a fresh set of links, which would wipe out hooks set
        // before it.
        GameStateTest::SetUp();
        GameStartLinks& links = GameStateManager::links;
        links.logoOut = Noting("logo out");
        links.setupPackInstantly = Noting("pack set up at once");
        links.drawThreeCardGameCard = Noting("three-card card drawn");
        links.completeTutorial = Noting("tutorial completed");
        links.goToNextState = Noting("what follows a pack decides");
        links.mainMenuLoaded = Noting("main menu loaded");
        links.gameplayStarted = Noting("gameplay started");
        DebugSettings::links.handTestDecks = Noting("test decks handed");
        switches.emplace();
    }
    void TearDown() override {
        switches.reset();
        // The base teardown clears the manager's links but not these, so they would carry over
        // into later tests.
        DebugSettings::links = {};
        GameStateTest::TearDown();
    }

    static std::function<void()> Noting(std::string text) {
        return [text] { Loop::journal.push_back(text); };
    }

    Journal StartWith(int32_t phase, bool money = true) {
        // Captured by value, since the hook stays in the static links after this method has
        // returned.
        GameStateManager::links.savedGameLoopPhase = [phase] { return phase; };
        GameStateManager::links.hasMoneyToBuyPacks = [money] { return money; };
        RunFrames(1);
        return Loop::journal;
    }

    // Optional so that it can begin in `SetUp` and end in `TearDown`, before the base resets the
    // design settings.
    std::optional<DebugSwitchesKept> switches;  // the tests set start switches
};

struct PhaseCase {
    int32_t phase;
    bool money;
    Journal firstSteps;
};

// GoogleTest finds this overload through the namespace of its argument and uses it to name the
// failing case.
void PrintTo(const PhaseCase& c, std::ostream* out) {
    *out << "phase " << c.phase << (c.money ? " with Money" : " without Money");
}

class GameStartPhaseTest : public GameStartTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(GameStartPhaseTest, TheSavedPhaseNamesTheFirstState) {
    Journal expected = GetParam().firstSteps;
    // These two steps close the start for each phase in the table, so the cases list just what
    // comes before them.
    expected.insert(expected.end(), {"main menu loaded", "gameplay started"});
    LogCapture log;
    EXPECT_EQ(StartWith(GetParam().phase, GetParam().money), expected);
    const bool known = GetParam().phase == 0 || GetParam().phase == 1 || GetParam().phase == 2 ||
                       GetParam().phase == 4 || GetParam().phase == 5;
    EXPECT_EQ(log.Has("Unknown saved game-loop phase"), !known);
}

const Journal AtShop = {"logo out", "Shop.Init", "Shop.Enter"};

// Without money, phase 0 opens no state itself and leaves the choice to the hook.
INSTANTIATE_TEST_SUITE_P(
    Phases, GameStartPhaseTest,
    testing::Values(PhaseCase{0, true, AtShop}, PhaseCase{0, false, {"logo out", "what follows a pack decides"}},
                    PhaseCase{1, true, {"logo out", "pack set up at once", "Unpack.Init", "Unpack.Enter"}},
                    PhaseCase{2, true, {"logo out", "Binder.Init", "Binder.Enter"}},
                    PhaseCase{4, true, {"logo out", "PromoBox.Init", "PromoBox.Enter"}},
                    PhaseCase{5, true, {"logo out", "SingleCardUnpack.Init", "SingleCardUnpack.Enter"}},
                    // Phases this build does not know start at home, as a fresh install does.
                    PhaseCase{3, true, AtShop}, PhaseCase{6, true, AtShop}, PhaseCase{-1, true, AtShop}));

TEST_F(GameStartTest, TheBattleShortcutSkipsTheSavedPhaseAndTheEvents) {
    // Saved phase 2 would open the binder. The shortcut overrides it, and the two closing events
    // are absent from the journal.
    GameDesign::Debug().flowModifier = DebugSettings::FlowModifier::TournamentBattle;
    EXPECT_EQ(StartWith(2),
              (Journal{"test decks handed", "logo out", "TournamentBattle.Init", "TournamentBattle.Enter"}));
}

TEST_F(GameStartTest, TheThreeCardShortcutDrawsItsCardFirst) {
    GameDesign::Debug().flowModifier = DebugSettings::FlowModifier::ThreeCardGame;
    // On this path the switch does not lead to "tutorial completed", unlike in the ordinary start
    // tested next.
    GameDesign::Debug().skipTutorial = true;
    EXPECT_EQ(StartWith(2),
              (Journal{"logo out", "three-card card drawn", "ThreeCardGame.Init", "ThreeCardGame.Enter"}));
}

TEST_F(GameStartTest, SwitchesSkipTheTutorialAndTheLogo) {
    GameDesign::Debug().skipTutorial = true;
    GameDesign::Debug().skipSpecialOffers = true;
    EXPECT_EQ(StartWith(0),
              (Journal{"tutorial completed", "Shop.Init", "Shop.Enter", "main menu loaded", "gameplay started"}));
}

TEST_F(GameStartTest, WithoutAnyHookTheGameStillStartsAtTheShop) {
    // Puts back the state types without hooks, dropping those from `SetUp`. No saved phase can be
    // read either, and the start falls back to the shop.
    GameStateManager::links = Links();
    DebugSettings::links = {};
    RunFrames(1);
    EXPECT_EQ(Loop::journal, (Journal{"Shop.Init", "Shop.Enter"}));
}

}  // namespace
