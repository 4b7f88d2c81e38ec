/*
 * Checks how an ability asset is read and which behaviour it offers at which moment, without
 * starting a battle. SetUp writes two small assets, Plain with no behaviours and Venom with an
 * attack, an extra behaviour and a modifier, and each test loads them by name. The results are
 * told apart by dynamic_cast, since the ability hands out base-class pointers.
 */
#include <gtest/gtest.h>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/damage_modifiers.h"
#include "battle/abilities/target_selectors.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "support/authored_world.h"

namespace {

using namespace TournamentBattle;

class TournamentBattleAbilityTest : public AuthoredWorldTest {
protected:
    void SetUp() override {
        AuthoredWorldTest::SetUp();
        // Has only a type and a guid, so whatever the tests read from it is a default.
        Write("ScriptableData/Abilities/Plain", R"({"type": "TournamentBattleAbility", "guid": "plain"})");
        // The nested "type" keys choose the class of each behaviour, selector and modifier. The
        // castingCardState is written as a number, and 2 is read as Excluded.
        Write("ScriptableData/Abilities/Venom", R"({"type": "TournamentBattleAbility", "guid": "venom",
            "cardPowerValueMultiplier": 1.5,
            "attackBehaviour": {"type": "RangedAttackBehaviour", "targetSelector": {"type": "RandomCardsSelector",
                "opponentSide": true, "amount": 2, "castingCardState": 2}},
            "extraBehaviour": {"type": "PoisonBehaviour", "turnsDuration": 3, "damagePerTurn": 12,
                "targetSelector": {"type": "TargetCardSelector"}},
            "damageModifier": {"type": "DodgeChanceDamageModifier", "dodgeChance": 25}})");
    }
    static const TournamentBattleAbility& Ability(const std::string& name) {
        return *Resources::Load<TournamentBattleAbility>("ScriptableData/Abilities/" + name);
    }
};

TEST_F(TournamentBattleAbilityTest, AnAbilityWithoutBehavioursStrikesInMeleeAndNeedsNoHint) {
    const auto& plain = Ability("Plain");
    // An ability with no attack of its own still gives a melee attack and not null, unlike the
    // extra behaviour and the modifier, which stay null.
    EXPECT_NE(dynamic_cast<const MeleeAttackBehaviour*>(plain.AttackBehaviour()), nullptr);
    EXPECT_EQ(plain.ExtraBehaviourAt(AbilityActivationTime::HitEnemy), nullptr);
    EXPECT_EQ(plain.DamageModifier(), nullptr);
    EXPECT_FALSE(plain.NeedsTutorial());
}

TEST_F(TournamentBattleAbilityTest, AuthoredBehavioursLoadByKindAndRunOnlyAtTheirMoments) {
    const auto& venom = Ability("Venom");
    const auto* ranged = dynamic_cast<const RangedAttackBehaviour*>(venom.AttackBehaviour());
    // An ASSERT, as a failed cast gives null and the next line reads through the pointer.
    ASSERT_NE(ranged, nullptr);
    const auto* selector = dynamic_cast<const RandomCardsSelector*>(ranged->targetSelector.get());
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->opponentSide);
    EXPECT_EQ(selector->amount, 2);
    EXPECT_EQ(selector->castingCardState, AbilityTargetSelector::CardState::Excluded);

    const auto* poison =
        dynamic_cast<const PoisonBehaviour*>(venom.ExtraBehaviourAt(AbilityActivationTime::HitByEnemy));
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->turnsDuration, 3);
    EXPECT_EQ(poison->damagePerTurn, 12);
    // The poison is offered at HitByEnemy but not at Death: the moment decides, even though the
    // behaviour is there.
    EXPECT_EQ(venom.ExtraBehaviourAt(AbilityActivationTime::Death), nullptr);
    EXPECT_TRUE(venom.NeedsTutorial());

    const auto* dodge = dynamic_cast<const Modifiers::DodgeChanceDamageModifier*>(venom.DamageModifier());
    ASSERT_NE(dodge, nullptr);
    EXPECT_EQ(dodge->dodgeChance, 25);
}

TEST_F(TournamentBattleAbilityTest, TriggersBehaviourHandsOutTheRunOnlyAtTheExtraBehavioursMoments) {
    // Starts out filled, so that the first check below shows a refusal clearing the variable and
    // not merely leaving it alone.
    AbilityCoroutine routine = [](AbilityBehaviour::CardRef, AbilityBehaviour::CardRef) -> Routine { co_return; };
    EXPECT_FALSE(Ability("Plain").TriggersBehaviour(AbilityActivationTime::HitEnemy, routine));
    EXPECT_FALSE(routine);
    EXPECT_FALSE(Ability("Venom").TriggersBehaviour(AbilityActivationTime::Death, routine));
    EXPECT_FALSE(routine);
    // The run is only handed over here; nothing calls it, so no cards are needed.
    EXPECT_TRUE(Ability("Venom").TriggersBehaviour(AbilityActivationTime::HitEnemy, routine));
    EXPECT_TRUE(routine);
}

}  // namespace
