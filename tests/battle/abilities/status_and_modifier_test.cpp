/*
 * Checks status effects, target selectors and damage modifiers on the cards of a started battle.
 * The turn cycle is not played: the tests call an effect's Execute with a side, or raise the
 * turn-start event, and so decide themselves whose turn it is. Selectors are set up in code and
 * asked for their cards directly, and modifiers are seen through what RemovePower leaves on the
 * card or through the damage value they rewrite.
 */
#include <gtest/gtest.h>

#include "battle/abilities/ability_battle_fixture.h"
#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/damage_modifiers.h"
#include "battle/abilities/status_effects.h"
#include "battle/abilities/target_selectors.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/battle_side.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/phases/attack_phase.h"

namespace {

using namespace TournamentBattle;
using CardState = AbilityTargetSelector::CardState;

class StatusAndModifierTest : public AbilityBattleTest {};

TEST_F(StatusAndModifierTest, AFreezeHoldsForTwoTurnStartsAndOnlyTheFirstConditionSticks) {
    StartBattle({"Chill Breeze", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    Card& frozen = Opponent(1);
    Run(AbilityBattleTest::Ability("Chill Breeze").extraBehaviour->Execute(Player(0), frozen));
    // An ASSERT, because the effect is dereferenced further down.
    ASSERT_NE(dynamic_cast<FreezeStatusEffect*>(frozen.GetStatusEffect()), nullptr);
    EXPECT_FALSE(frozen.CanAttack());

    // A poison offered now is turned away: the freeze stays.
    Run(AbilityBattleTest::Ability("Bramble Wall").extraBehaviour->Execute(Player(1), frozen));
    EXPECT_NE(dynamic_cast<FreezeStatusEffect*>(frozen.GetStatusEffect()), nullptr);

    StatusEffect& freeze = *frozen.GetStatusEffect();
    // A turn start of either side counts for the freeze, so one of each uses up its two turns.
    for (TournamentBattleSide side : {TournamentBattleSide::Opponent, TournamentBattleSide::Player}) {
        EXPECT_FALSE(freeze.Expired());
        Run(freeze.Execute(frozen, side));
    }
    EXPECT_TRUE(freeze.Expired());
    // Called by hand, as no phase is running here to end the effect.
    freeze.OnEnd(frozen);
    EXPECT_TRUE(frozen.CanAttack());
}

TEST_F(StatusAndModifierTest, PoisonBitesOnlyAtItsOwnersTurnEndAndKillsWithoutAKiller) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash", "Blaze Dash"},
                {"Shadow Step", "Shadow Step", "Shadow Step", "Shadow Step"});
    const Ref<Card> poisoned = Opponent(0);
    SetPower(*poisoned, 10);
    // Kept as a local and not put on the card, so this test alone decides when it runs: one turn,
    // 10 damage.
    PoisonStatusEffect poison(1, 10);
    Run(poison.Execute(*poisoned, TournamentBattleSide::Player));
    EXPECT_EQ(poisoned->Power(), 10);
    // The other side's turn neither hurts the card nor uses up the single turn of the poison.
    EXPECT_FALSE(poison.Expired());
    // The card stands on the opponent's side, so this turn counts: 10 - 10 = 0, and the card
    // leaves the board.
    Run(poison.Execute(*poisoned, TournamentBattleSide::Opponent));
    EXPECT_TRUE(poison.Expired());
    EXPECT_FALSE(OnBoard(poisoned));
}

TEST_F(StatusAndModifierTest, ElectrifyingMarksTheCasterAndCostsNoPower) {
    StartBattle({"Static Snap", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    // Taken before the cast, as the card keeps its catalogue power here and no number is set.
    const int power = Player(0).Power();
    Run(AbilityBattleTest::Ability("Static Snap").extraBehaviour->Execute(Player(0), Opponent(0)));
    EXPECT_NE(dynamic_cast<ElectrifiedStatusEffect*>(Player(0).GetStatusEffect()), nullptr);
    EXPECT_EQ(Opponent(0).GetStatusEffect(), nullptr);
    EXPECT_EQ(Player(0).Power(), power);
    EXPECT_TRUE(Player(0).CanAttack());
}

TEST_F(StatusAndModifierTest, SelectorsPlaceTheCastingAndTargetCardsByTheirStates) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    // Cards are compared by object name, which works only because cards made from the same
    // catalogue entry still have different names; the check on `picked` depends on it too.
    const auto names = [](const AbilityTargetSelector::Cards& cards) {
        std::vector<std::string> found;
        for (const auto& card : cards) found.push_back(card->GetObject().name);
        return found;
    };
    const auto name = [](Card& card) { return card.GetObject().name; };

    GroundSelector allies;
    allies.castingCardState = CardState::Excluded;
    EXPECT_EQ(names(allies.GetTargetCards(Player(1), nullptr)),
              (std::vector<std::string>{name(Player(0)), name(Player(2))}));

    GroundSelector foes;
    foes.opponentSide = true;
    // An included target moves to the front and is not listed again in its own slot, hence 2, 0,
    // 1.
    foes.targetCardState = CardState::Included;
    EXPECT_EQ(names(foes.GetTargetCards(Player(0), Opponent(2))),
              (std::vector<std::string>{name(Opponent(2)), name(Opponent(0)), name(Opponent(1))}));

    // With the amount left at its default, the included caster is the whole result and no random
    // card joins it.
    RandomCardsSelector onlyMe;
    onlyMe.castingCardState = CardState::Included;
    EXPECT_EQ(names(onlyMe.GetTargetCards(Player(0), nullptr)), std::vector<std::string>{name(Player(0))});

    RandomCardsSelector two;
    two.opponentSide = true;
    two.amount = 2;
    const auto picked = names(two.GetTargetCards(Player(0), nullptr));
    // The order of a random pick is open, so only the count and the difference are checked, the
    // count first because the next line indexes both.
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_NE(picked[0], picked[1]);

    // A missing target gives an empty list and not a list holding a null card.
    EXPECT_TRUE(TargetCardSelector().GetTargetCards(Player(0), nullptr).empty());
}

TEST_F(StatusAndModifierTest, SurvivingOnceLeavesTheCardItsLastPowerAndOnlyOnce) {
    StartBattle({"Ripple Shield", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    Card& shield = Player(0);
    SetPower(shield, 10);
    shield.RemovePower(30, false);
    EXPECT_EQ(shield.Power(), 1);
    // The damage recorded is what the card really lost, 10 - 1 = 9, and not the 30 dealt.
    EXPECT_EQ(shield.LastDamageTaken(), 9);
    // The rescue is used up now, so the same blow takes the last point, and the power stops at 0
    // instead of going negative.
    shield.RemovePower(30, false);
    EXPECT_EQ(shield.Power(), 0);
}

TEST_F(StatusAndModifierTest, TheMultiplierBitesOnTheOpponentSidesTurnsOnly) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Bramble Wall", "Shadow Step", "Shadow Step"});
    Card& thorns = Opponent(0);
    SetPower(thorns, 100);
    // The modifier learns whose turn it is from this event, so it has to be raised before each
    // blow. On the player's turn the full 11 goes through: 100 - 11 = 89.
    Phases::AttackPhase::OnTurnStart.Raise(TournamentBattleSide::Player);
    thorns.RemovePower(11, false);
    EXPECT_EQ(thorns.Power(), 89);
    Phases::AttackPhase::OnTurnStart.Raise(TournamentBattleSide::Opponent);
    thorns.RemovePower(11, false);
    EXPECT_EQ(thorns.Power(), 80);  // ceil(0.8 x 11) = 9
}

TEST_F(StatusAndModifierTest, ADodgeChanceOfNCancelsNPlusOneBlowsInAHundred) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    // A chance of 0 still dodges 1 blow in 100, about 100 of the 10000, and 24 dodges 25 in 100,
    // about 2500. The tolerance of 150 is more than three standard deviations even for the larger
    // case.
    for (const int chance : {0, 24}) {
        Modifiers::DodgeChanceBehaviour dodge(Player(0), chance, nullptr);
        int dodged = 0;
        for (int blow = 0; blow < 10000; ++blow) {
            // Reset for each blow, because ModifyDamage rewrites it in place and a dodge shows as
            // 0.
            int damage = 5;
            dodge.ModifyDamage(damage);
            dodged += damage == 0;
        }
        EXPECT_NEAR(dodged, (chance + 1) * 100, 150) << chance;
    }
}

}  // namespace
