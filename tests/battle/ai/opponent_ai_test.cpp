/*
 * Deals a full three-against-three board and checks which attacker and target the opponent's
 * strategies pick. A test first sets powers or freezes cards on the live board, then asks a
 * strategy for its move. A move is a pair, the opponent's attacker first and the player's target
 * second.
 */
#include "battle/ai/opponent_ai.h"

#include <gtest/gtest.h>

#include "battle/abilities/ability_battle_fixture.h"
#include "battle/abilities/status_effects.h"
#include "battle/board/tournament_battle_card.h"

namespace {

using namespace TournamentBattle;
using namespace TournamentBattle::AI;

class OpponentAITest : public AbilityBattleTest {
protected:
    void SetUp() override {
        AbilityBattleTest::SetUp();
        StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    }
    // Clears the attack flag besides adding the effect, so the card counts as unable to attack
    // from this moment on.
    static void Freeze(Card& card) {
        card.AddStatusEffect(std::make_shared<FreezeStatusEffect>(1));
        card.SetCanAttack(false);
    }
};

TEST_F(OpponentAITest, GoingForTheKillTakesTheFirstOfTheStrongestAndCountsAnEqualPowerAsKillable) {
    SetPower(Opponent(0), 20);
    SetPower(Opponent(1), 40);
    SetPower(Opponent(2), 40);
    SetPower(Player(0), 41);
    SetPower(Player(1), 40);
    SetPower(Player(2), 10);
    Routines::GoForTheKillStrategy kill(*battle);
    ASSERT_TRUE(kill.CanTrigger());
    const Routines::Move move = kill.Execute();
    // The highest opponent power is 40, in slots 1 and 2, and the lower slot wins the tie. It
    // can't beat 41, and of the reachable 40 and 10 the stronger is taken.
    EXPECT_EQ(move.first.Get(), &Opponent(1));
    EXPECT_EQ(move.second.Get(), &Player(1));

    SetPower(Player(1), 41);
    SetPower(Player(2), 41);
    EXPECT_FALSE(kill.CanTrigger());
}

TEST_F(OpponentAITest, AFrozenCardNeverAttacksAndIsARareTarget) {
    Freeze(Opponent(0));
    Freeze(Opponent(2));
    Freeze(Player(1));
    Routines::DefaultStrategy draw(*battle);
    int frozenTargets = 0;
    for (int turn = 0; turn < 400; ++turn) {
        const Routines::Move move = draw.Execute();
        ASSERT_EQ(move.first.Get(), &Opponent(1));
        frozenTargets += move.second.Get() == &Player(1);
    }
    // Weight 1 against two cards of 48 each: about 4 in 400.
    EXPECT_LT(frozenTargets, 20);

    // The last free attacker is gone, so both halves of the move come back empty.
    Freeze(Opponent(1));
    const Routines::Move none = OpponentAI(*battle).DecideStrategy();
    EXPECT_FALSE(none.first);
    EXPECT_FALSE(none.second);
}

}  // namespace
