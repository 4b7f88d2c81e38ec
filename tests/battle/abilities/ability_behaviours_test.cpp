/*
 * Checks the attack and extra behaviours of the shipped abilities by the power they leave on the
 * cards. Each test starts a battle, sets round powers with SetPower, runs one behaviour through
 * Run and compares the result with numbers worked out by hand. Strikes go through an ability's
 * ExecuteAttack, while extra behaviours are taken from the asset by Extra and executed directly.
 * Cards that may die are held by Ref, since their slot can no longer be relied on to find them.
 */
#include <gtest/gtest.h>

#include "battle/abilities/ability_battle_fixture.h"
#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/status_effects.h"
#include "battle/abilities/target_selectors.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/phases/attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "support/log_capture.h"

namespace {

using namespace TournamentBattle;

// Reads the field itself and not ExtraBehaviourAt, so a behaviour can be run whatever moment it is
// meant for.
const AbilityBehaviour& Extra(const std::string& ability) {
    return *AbilityBattleTest::Ability(ability).extraBehaviour;
}

class AbilityBehaviourTest : public AbilityBattleTest {};

TEST_F(AbilityBehaviourTest, AFrozenTargetStrikesBackWithNothingAndTheStrikerKeepsItsPower) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    Card& attacker = Player(0);
    Card& target = Opponent(1);
    SetPower(attacker, 30);
    SetPower(target, 50);
    // The freeze must be on before the strike. The target still takes the whole 30, 50 - 30 = 20,
    // but its own 50 is not dealt back, which would have killed the attacker.
    target.AddStatusEffect(std::make_shared<FreezeStatusEffect>(1));
    Run(Ability("Blaze Dash").ExecuteAttack(attacker, target));
    EXPECT_EQ(attacker.Power(), 30);
    EXPECT_EQ(target.Power(), 20);
}

TEST_F(AbilityBehaviourTest, AMeleeWhereBothReachNothingKillsBothOnce) {
    // The fourth card of each deck does not fit on the three slots, so each side still has one in
    // reserve after the deaths.
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash", "Blaze Dash"},
                {"Shadow Step", "Shadow Step", "Shadow Step", "Shadow Step"});
    const Ref<Card> attacker = Player(0);
    const Ref<Card> target = Opponent(0);
    // Equal powers make the exchange fatal both ways: 25 - 25 = 0 for the attacker and for the
    // target.
    SetPower(*attacker, 25);
    SetPower(*target, 25);
    int deaths = 0;
    // OnDie is shared by all cards and the listener writes to the local `deaths`, so it must be
    // removed before the test ends. The checks in between are EXPECTs, which let the test reach
    // that removal even when they fail.
    TournamentBattleCard::OnDie.Add(this, [&](TournamentBattleCard&) { ++deaths; });
    Run(Ability("Blaze Dash").ExecuteAttack(*attacker, *target));
    EXPECT_EQ(deaths, 2);
    EXPECT_FALSE(OnBoard(attacker));
    EXPECT_FALSE(OnBoard(target));
    TournamentBattleCard::OnDie.RemoveAll(this);
}

// The split runs beside the strike but is over when the strike is, however long it takes (here a death volley of
// the card it kills), so the refill after the strike sees the board the split leaves.
TEST_F(AbilityBehaviourTest, AStrikesOnHitVolleyEndsBeforeTheStrikeDoes) {
    StartBattle({"Seed Volley", "Blaze Dash", "Blaze Dash"}, {"Icicle Rain", "Shadow Step", "Shadow Step"});
    SetPower(Player(0), 30);
    SetPower(Player(1), 90);
    // At 5 this card cannot outlast its 15 of the split, and its death sets off the volley that
    // the strike has to wait for.
    SetPower(Opponent(0), 5);
    SetPower(Opponent(1), 90);
    SetPower(Opponent(2), 90);
    // Worked out while the card is still in its slot, as Opponent(0) no longer finds it after its
    // death.
    const int share = dynamic_cast<const HauntingBehaviour&>(Extra("Icicle Rain")).DamageAmount(Opponent(0));
    const Ref<Card> ghost = Opponent(0);
    int powerWhenOver = 0;
    // The test and the result are parameters and not captures, so the coroutine frame holds these
    // references itself and does not depend on the lambda object.
    Run([](AbilityBattleTest& test, int& power) -> Routine {
        co_await Ability("Seed Volley").ExecuteAttack(test.Player(0), test.Opponent(1));
        // Read as soon as the strike returns. A check after Run alone could not tell a volley that
        // ended in time from one that landed later.
        power = test.Player(1).Power();
    }(*this, powerWhenOver));
    EXPECT_FALSE(OnBoard(ghost));
    // The dying card's volley has already hit Player(1) once for its full share.
    EXPECT_EQ(powerWhenOver, 90 - share);
    // The struck card takes the strike; the two others share the attacker's 30.
    EXPECT_EQ(Opponent(1).Power(), 60);
    // The attacker's 30 over two cards is 15 each, and 90 - 15 = 75.
    EXPECT_EQ(Opponent(2).Power(), 75);
}

// The attacker's power and the damage that each of the three foes should take from it.
struct RangedCase {
    int power, each;
};

TEST_F(AbilityBehaviourTest, ARangedVolleyDividesThePowerWithoutRemainderAndTakesNoRetaliation) {
    StartBattle({"Thunder Clap", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    // 10 over three foes is 3 each and the remaining 1 is lost; 2 over three is 0, so nobody is
    // hurt.
    for (const RangedCase c : {RangedCase{10, 3}, RangedCase{2, 0}}) {
        SetPower(Player(0), c.power);
        // Set anew for each case, since the first one leaves the foes at 47.
        for (int slot = 0; slot < 3; ++slot) SetPower(Opponent(slot), 50);
        Run(Ability("Thunder Clap").ExecuteAttack(Player(0), Opponent(1)));
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Opponent(slot).Power(), 50 - c.each) << c.power;
        EXPECT_EQ(Player(0).Power(), c.power);
    }
}

TEST_F(AbilityBehaviourTest, ARangedVolleyLeavesOutACardThatLeftTheBoardInFlight) {
    StartBattle({"Thunder Clap", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    SetPower(Player(0), 30);
    for (int slot = 0; slot < 3; ++slot) SetPower(Opponent(slot), 50);
    // Created after the battle has started, so that only errors from the volley onwards count.
    LogCapture log;
    // Started by hand and not with Run, because the test has to step in while the volley is still
    // under way.
    const RoutineHandle volley = battle->StartRoutine(Ability("Thunder Clap").ExecuteAttack(Player(0), Opponent(0)));
    // Six frames, a tenth of a second, start the volley but do not let it land.
    RunFrames(6);
    Card& gone = Opponent(2);
    gone.Owner()->Ground->DestroyCard(gone);
    for (int frame = 0; frame < 400 && volley.IsRunning(); ++frame) world.RunFrame();
    EXPECT_FALSE(volley.IsRunning());
    // The shares stay at a third of 30 although one target is gone: 50 - 10 = 40, and not the 35
    // that a split between two would leave.
    EXPECT_EQ(Opponent(0).Power(), 40);
    EXPECT_EQ(Opponent(1).Power(), 40);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(AbilityBehaviourTest, VolleysAndHealsKeepToTheirWorkedNumbers) {
    StartBattle({"Bubble Burst", "Tidal Hug", "Snow Shelter"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    // After its attack, 30% of 25 rounded up is 8, shared by three foes: 2 each.
    SetPower(Player(0), 25);
    for (int slot = 0; slot < 3; ++slot) SetPower(Opponent(slot), 40);
    Run(Extra("Bubble Burst").Execute(Player(0), nullptr));
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Opponent(slot).Power(), 38);
    // At 20%: 5, shared by three, is 1 each.
    EnthusiasticBehaviour keen;
    auto foes = std::make_unique<GroundSelector>();
    foes->opponentSide = true;
    keen.targetSelector = std::move(foes);
    Run(keen.Execute(Player(0), nullptr));
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Opponent(slot).Power(), 37);

    // A heal of 20% of 7 rounds up to 2, given to one ally other than the healer.
    SetPower(Player(1), 7);
    SetPower(Player(0), 10);
    SetPower(Player(2), 10);
    Run(Extra("Tidal Hug").Execute(Player(1), nullptr));
    EXPECT_EQ(Player(1).Power(), 7);
    // Which ally gets the heal is random, so only the sum is fixed: 10 + 10 + 2 = 22.
    EXPECT_EQ(Player(0).Power() + Player(2).Power(), 22);

    // The shelter that falls to a blow of 15 gives each ally half of it, rounded up: 8.
    SetPower(Player(0), 10);
    SetPower(Player(1), 10);
    SetPower(Player(2), 15);
    // The blow has to come first, as the heal is reckoned from the damage taken. It brings the
    // card to 0 without taking it out of its slot, so Player(2) still finds it on the next line.
    Player(2).RemovePower(15, false);
    Run(Extra("Snow Shelter").Execute(Player(2), nullptr));
    EXPECT_EQ(Player(0).Power(), 18);
    EXPECT_EQ(Player(1).Power(), 18);
}

TEST_F(AbilityBehaviourTest, AHealCastOnItselfHealsTwiceTheSecondTimeFromItsHealedPower) {
    StartBattle({"Warm Glow", "Sap Mend", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    // Warm Glow heals its whole row, itself included: 10% of 40 is 4.
    SetPower(Player(0), 40);
    SetPower(Player(2), 20);
    Run(Extra("Warm Glow").Execute(Player(0), nullptr));
    EXPECT_EQ(Player(0).Power(), 44);
    // The amount follows the healer's power and not the receiver's: 10% of 40 is 4, while 10% of
    // this card's 20 would be 2.
    EXPECT_EQ(Player(2).Power(), 24);

    HealCastBehaviour selfish;
    selfish.targetSelector = std::make_unique<CastingCardSelector>();
    SetPower(Player(1), 50);
    // 20% of 50 is 10, to 60; then 10% of 60 is 6, to 66.
    Run(selfish.Execute(Player(1), nullptr));
    EXPECT_EQ(Player(1).Power(), 66);
}

TEST_F(AbilityBehaviourTest, AHauntingCardStrikesWithItsShareOfItsPurePowerAndShowsIt) {
    StartBattle({"Icicle Rain", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    const auto& haunting = dynamic_cast<const HauntingBehaviour&>(Extra("Icicle Rain"));
    Card& ghost = Player(0);
    // Uses float and cuts off the fraction, so a pure power of 12 would give 4.8 and a share of 4.
    const int share = static_cast<int>(0.4f * static_cast<float>(ghost.cardData->GetPurePower(0)));
    EXPECT_EQ(haunting.DamageAmount(ghost), share);
    EXPECT_EQ(Ability("Icicle Rain").GetAbilitySubText(ghost), std::to_string(share));
    for (int slot = 0; slot < 3; ++slot) SetPower(Opponent(slot), 80);
    // With a current power of 1, the full share below can only come from the card's pure power.
    SetPower(ghost, 1);
    Run(Extra("Icicle Rain").Execute(ghost, Opponent(0)));
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Opponent(slot).Power(), 80 - share);
}

// Two death volleys that kill each other's cards: each card dies once and the battle goes on.
TEST_F(AbilityBehaviourTest, TwoHauntingCardsThatKillEachOtherDieOnceEach) {
    StartBattle({"Icicle Rain", "Blaze Dash", "Blaze Dash", "Blaze Dash"},
                {"Icicle Rain", "Shadow Step", "Shadow Step", "Shadow Step"});
    const Ref<Card> mine = Player(0);
    const Ref<Card> theirs = Opponent(0);
    SetPower(*mine, 3);
    SetPower(*theirs, 3);
    int deaths = 0;
    TournamentBattleCard::OnDie.Add(this, [&](TournamentBattleCard&) { ++deaths; });
    // The strike is Blaze Dash's although both cards carry Icicle Rain: the attack comes from the
    // ability it is called on, the death volleys from the cards' own. The limit is doubled to 12
    // seconds to leave room for both volleys.
    Run(Ability("Blaze Dash").ExecuteAttack(*mine, *theirs), 12);
    RunSeconds(3);
    EXPECT_FALSE(OnBoard(mine));
    EXPECT_FALSE(OnBoard(theirs));
    // A lower bound, since the volleys also strike the other cards in the rows and may kill some.
    EXPECT_GE(deaths, 2);
    EXPECT_FALSE(battle->GameEnded());
    TournamentBattleCard::OnDie.RemoveAll(this);
}

}  // namespace
