/*
 * Runs a state machine whose states write their calls into a component, so the order of Enter,
 * Update and Exit can be read back as a list. States are stored by type: they are added first,
 * then switched to by type, and may be replaced by a derived type. Misuse is reported in the log,
 * not thrown, so the tests capture the log and check that nothing changed.
 */
#include "core/services/state/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/world_fixture.h"

// Named, as the game's phases are: a state prints as its full class name without "State".
namespace BattlePhases {

struct Battle : Component {
    std::vector<std::string> calls;
};
struct Marker : Component {};

using Machine = StateMachine<Battle>;

// ToString gives the name of the actual state, so one set of methods serves all the states below.
struct Recording : Machine::State {
    using State::State;
    void Enter() override { Ctx().calls.push_back(ToString() + ".Enter"); }
    void Update() override { Ctx().calls.push_back(ToString() + ".Update"); }
    void Exit() override { Ctx().calls.push_back(ToString() + ".Exit"); }
};
struct IntroState : Recording {
    using Recording::Recording;
};
struct AttackState : Recording {
    using Recording::Recording;
};
// Derives from AttackState because an override is accepted only from a type inherited from the one
// it replaces.
struct StrongAttackState : AttackState {
    using AttackState::AttackState;
};

}  // namespace BattlePhases

namespace {

using namespace BattlePhases;

class StateMachineTest : public WorldTest {
protected:
    // Declared before the machine, which is constructed with it.
    Battle& battle = Object::Create("Battle").Add<Battle>();
    Machine machine{battle};
    LogCapture log;
};

TEST_F(StateMachineTest, ASwitchExitsTheOldStateBeforeEnteringTheNew) {
    machine.AddState<IntroState>();
    machine.AddState<AttackState>();

    machine.SetState<IntroState>();
    EXPECT_EQ(machine.LastState(), nullptr);
    machine.SetState<AttackState>();
    EXPECT_EQ(machine.LastState(), machine.GetState<IntroState>());
    // Switching to the current state is a full switch: it exits, enters again and becomes its own
    // last state.
    machine.SetState<AttackState>();
    EXPECT_EQ(machine.LastState(), machine.GetState<AttackState>());
    machine.Update();

    EXPECT_EQ(battle.calls, (std::vector<std::string>{"BattlePhases::Intro.Enter", "BattlePhases::Intro.Exit",
                                                      "BattlePhases::Attack.Enter", "BattlePhases::Attack.Exit",
                                                      "BattlePhases::Attack.Enter", "BattlePhases::Attack.Update"}));
}

TEST_F(StateMachineTest, MisuseIsLoggedAndChangesNothing) {
    machine.AddState<IntroState>();
    IntroState* first = machine.GetState<IntroState>();
    machine.AddState<IntroState>();
    // Both ways of adding refuse a second state of the same type, so the first instance stays in
    // place.
    machine.AddState(std::make_unique<IntroState>());
    EXPECT_EQ(machine.GetState<IntroState>(), first);
    EXPECT_TRUE(log.Has("State machine already contains state of type"));

    machine.SetState<IntroState>();
    machine.SetState<AttackState>();
    EXPECT_EQ(machine.CurrentState(), first);
    EXPECT_EQ(machine.GetState<AttackState>(), nullptr);
    EXPECT_TRUE(log.Has("State machine doesn't contains state of type"));

    // A type doesn't count as inherited from itself, and IntroState isn't derived from
    // AttackState, so both calls log the same error. They do so although no AttackState has been
    // added.
    machine.OverrideState<AttackState, AttackState>();
    machine.OverrideState<AttackState>(std::make_unique<IntroState>(machine));
    EXPECT_EQ(std::ranges::count_if(log.errors,
                                    [](const std::string& line) {
                                        return line.find("is not inherited from the type") != std::string::npos;
                                    }),
              2);
    // The type fits this time, but there is nothing to replace, and an override doesn't add a
    // state.
    machine.OverrideState<AttackState, StrongAttackState>();
    EXPECT_TRUE(log.Has("State machine doesn't contain state of type"));
    EXPECT_FALSE(machine.HasState<AttackState>());
}

TEST_F(StateMachineTest, AnOverrideTakesEffectAtTheNextSwitch) {
    machine.AddState<IntroState>();
    machine.AddState<AttackState>();
    machine.SetState<AttackState>();
    Machine::State* replaced = machine.CurrentState();

    // The replaced state is still current, so the machine has to keep it alive until the next
    // switch leaves it.
    machine.OverrideState<AttackState, StrongAttackState>();
    EXPECT_EQ(machine.CurrentState(), replaced);
    machine.Update();  // the replaced state is still alive and current
    machine.SetState<IntroState>();
    // This switch looks the type up again and so enters the replacement.
    machine.SetState<AttackState>();

    EXPECT_NE(dynamic_cast<StrongAttackState*>(machine.CurrentState()), nullptr);
    EXPECT_EQ(battle.calls.back(), "BattlePhases::StrongAttack.Enter");
}

TEST_F(StateMachineTest, ComponentLookupsAreCachedMissesIncluded) {
    EXPECT_EQ(machine.GetComponent<Marker>(), nullptr);
    battle.GetObject().Add<Marker>();
    // The earlier miss was remembered, so a component added after the first lookup isn't found.
    // Components must be in place before the machine is first asked for them.
    EXPECT_EQ(machine.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(machine.GetComponent<Battle>(), &battle);
}

}  // namespace
