#include <gtest/gtest.h>

#include <cmath>

#include "battle/abilities/ability_battle_fixture.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/deck_card_data.h"
#include "collection/catalogue/card_data.h"
#include "engine/data/resources.h"
#include "modes/ascension/ascension_abilities.h"
#include "modes/ascension/perks.h"

namespace {

using Ascension::Abilities::HauntingBuffBehaviour;
using Ascension::Abilities::RandomAbilityBehaviour;
using TournamentBattle::TournamentBattleAbility;

const TournamentBattleAbility& RunAbility(const std::string& name) {
    return *Resources::Load<TournamentBattleAbility>("ScriptableData/Ascension/Abilities/" + name);
}

/// The two abilities that run perks give, fought on the shipped board with the shipped catalogue.
class AscensionAbilitiesTest : public AbilityBattleTest {};

// As it dies the card strikes two foes with 40% and heals its two friends with 20% of its pure power: its power is 0
// by then, so the heal is taken from the pure power too.
TEST_F(AscensionAbilitiesTest, AHauntingCardStrikesAndHealsWithSharesOfItsPurePower) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    const auto& haunting = dynamic_cast<const HauntingBuffBehaviour&>(*RunAbility("Haunting Glow").extraBehaviour);
    Card& ghost = Player(0);
    const int pure = ghost.GetDeckCardData().PurePower();
    ASSERT_GT(pure, 10);
    EXPECT_EQ(haunting.DamageAmount(ghost), static_cast<int>(std::floor(0.4f * static_cast<float>(pure))));
    EXPECT_EQ(haunting.HealAmount(ghost), static_cast<int>(std::ceil(0.2f * static_cast<float>(pure))));
    EXPECT_EQ(haunting.IconSubText(ghost), std::to_string(haunting.DamageAmount(ghost)));
    for (int slot = 0; slot < 3; ++slot) SetPower(Opponent(slot), 90);
    SetPower(Player(1), 40);
    SetPower(Player(2), 40);
    SetPower(ghost, 0);
    Run(haunting.Execute(ghost, {}), 8);
    int lost = 0;
    for (int slot = 0; slot < 3; ++slot) lost += 90 - Opponent(slot).Power();
    EXPECT_EQ(lost, 2 * haunting.DamageAmount(ghost)) << "two foes struck once each";
    EXPECT_EQ(Player(1).Power(), 40 + haunting.HealAmount(ghost));
    EXPECT_EQ(Player(2).Power(), 40 + haunting.HealAmount(ghost));
}

// The placed card draws one of the list's abilities into a copy of its own, is set up again around it at no upgrades
// with the list's perk on show, and shows its face again; the catalogue card keeps its ability.
TEST_F(AscensionAbilitiesTest, AWildCardTakesADrawnAbilityOnItsOwnCopyAndShowsItsFace) {
    StartBattle({"Blaze Dash", "Blaze Dash", "Blaze Dash"}, {"Shadow Step", "Shadow Step", "Shadow Step"});
    const auto& wild = dynamic_cast<const RandomAbilityBehaviour&>(*RunAbility("Wild Spark").extraBehaviour);
    Card& card = Player(0);
    CardData* catalogue = card.cardData;
    const TournamentBattleAbility* authored = catalogue->ability;
    Run(wild.Execute(card, {}));
    ASSERT_NE(card.cardData, catalogue);
    EXPECT_EQ(catalogue->ability, authored);
    EXPECT_NE(std::ranges::find(wild.abilities, card.cardData->ability), wild.abilities.end());
    EXPECT_EQ(card.Power(), card.cardData->GetPurePower(0));
    EXPECT_EQ(card.GetDeckCardData().perk, wild.meleePerk);
    EXPECT_TRUE(card.IsPlaced());
    EXPECT_NE(card.UI(), nullptr);

    // With nothing to draw from it does nothing at all.
    RandomAbilityBehaviour empty;
    const TournamentBattleAbility* before = Player(1).cardData->ability;
    const int power = Player(1).Power();
    Run(empty.Execute(Player(1), {}));
    EXPECT_EQ(Player(1).cardData->ability, before);
    EXPECT_EQ(Player(1).Power(), power);
}

}  // namespace
