/*
 * Checks the deck generator on a small authored catalogue: which cards may enter, how near a deck
 * comes to its target power, and how single exchanges are judged. Tests go from the whole
 * generator down to its steps, the starting deck, the annealing search and the exchange rule. The
 * generator draws from the shared Random, so tests that depend on its draws seed it first. Cards
 * are looked up by asset name, which is the last part of the path they were written to.
 */
#include "battle/deck_generator/deck_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "collection/catalogue/card_data.h"
#include "core/services/random/random.h"
#include "engine/data/resources.h"
#include "support/authored_world.h"

namespace {

using TournamentBattle::DeckCardData;
using TournamentBattle::DeckGenerator;

/// A small catalogue: ten fighters F1..F10 of powers 10 to 100, one of them with three upgrade tiers, a promo card,
/// an evolved stage and a card without an ability, all strong enough to be picked if the generator let them in.
class DeckGeneratorTest : public AuthoredWorldTest {
protected:
    // Leaves Wake to the tests, so that a test can still overwrite card files before the catalogue
    // is loaded.
    void SetUp() override {
        AuthoredWorldTest::SetUp();
        Write("ScriptableData/Global Data",
              R"({"type": "GlobalData", "promoCardRarity": "ScriptableData/Rarities/Promo"})");
        Write("ScriptableData/Rarities/Promo", R"({"type": "CardRarityData", "guid": "rarity-promo"})");
        Write("ScriptableData/Abilities/Strike", R"({"type": "TournamentBattleAbility", "guid": "ability-strike"})");
        for (int i = 1; i <= 10; ++i) Card("F" + std::to_string(i), 10 * i);
        // Three tiers make four levels, 0 to 3, so the last level is 3.
        Card("Tiered", 40, R"(, "upgradeTiers": [{"realPowerIncrement": 5}, {"realPowerIncrement": 5},
            {"realPowerIncrement": 5}])");
        Card("Promo", 300, R"(, "rarity": "ScriptableData/Rarities/Promo")");
        Card("Evolved", 300, R"(, "previousEvolutionCard": "ScriptableData/Cards/F1")");
        // Written out by hand because Card() gives every card an ability.
        Write("ScriptableData/Cards/Unarmed", R"({"type": "CardData", "guid": "card-unarmed", "baseRealPower": 300})");
    }

    // The extra text is put in right after the power, so it has to begin with a comma and must not
    // close the object.
    void Card(const std::string& name, int power, const std::string& extra = "") {
        Write("ScriptableData/Cards/" + name,
              R"({"type": "CardData", "guid": "card-)" + name +
                  R"(", "ability": "ScriptableData/Abilities/Strike", "baseRealPower": )" + std::to_string(power) +
                  extra + "}");
    }

    // A set drops repeats: a deck of six entries with fewer than six names holds some card twice,
    // even if at different levels.
    static std::set<std::string> Names(const std::vector<DeckCardData>& deck) {
        std::set<std::string> names;
        for (const DeckCardData& entry : deck) names.insert(entry.cardData->AssetName());
        return names;
    }
};

TEST_F(DeckGeneratorTest, TheCatalogueGivesEveryLevelButTheLastOfEachFighterAndLeavesPromoAndEvolvedOut) {
    Wake();
    std::vector<std::pair<std::string, int>> entries;
    for (const DeckCardData& entry : DeckGenerator::CatalogueEntries())
        entries.emplace_back(entry.cardData->AssetName(), entry.upgradesAmount);
    EXPECT_EQ(std::ranges::count(entries, std::pair<std::string, int>("Tiered", 0)), 1);
    EXPECT_EQ(std::ranges::count(entries, std::pair<std::string, int>("Tiered", 2)), 1);
    EXPECT_EQ(std::ranges::count(entries, std::pair<std::string, int>("Tiered", 3)), 0) << "the last level";
    for (const auto& [name, upgrades] : entries) {
        EXPECT_NE(name, "Promo");
        EXPECT_NE(name, "Evolved");
    }
}

TEST_F(DeckGeneratorTest, ADeckOfSixDifferentFightersComesCloseToItsTarget) {
    Wake();
    for (uint64_t seed : {1u, 2u, 3u}) {
        Random::Seed(seed);
        // The target is within reach: the six strongest fighters make 100 + 90 + 80 + 70 + 60 + 50
        // = 450, and 100 + 90 + 80 + 70 + 50 + 10 hits 400 exactly. All powers here are multiples
        // of five, so the tolerance lets through 395, 400 and 405.
        const auto deck = DeckGenerator::Generate(400, true);
        ASSERT_EQ(deck.size(), 6u);
        EXPECT_EQ(Names(deck).size(), 6u) << "one card at most once";
        EXPECT_NEAR(DeckGenerator::CalculatePower(deck), 400, 5) << "seed " << seed;
        EXPECT_FALSE(Names(deck).contains("Unarmed")) << "a card without ability never fights, seed " << seed;
    }
}

TEST_F(DeckGeneratorTest, FewerThanSixFightersThrowWithTheTargetWhateverTheStrongerCardsAround) {
    // Five fighters left: the promo, evolved and unarmed cards and these disarmed ones are no candidates.
    for (const char* name : {"F6", "F7", "F8", "F9", "F10", "Tiered"})
        Write(std::string("ScriptableData/Cards/") + name,
              std::string(R"({"type": "CardData", "guid": "card-)") + name + R"(", "baseRealPower": 50})");
    // Loaded only now, so the overwritten files count. They have no ability, and Tiered has lost
    // its tiers as well.
    Wake();
    Random::Seed(4);
    try {
        DeckGenerator::Generate(90, true);
        // FAIL returns from the test and throws nothing, so the handler below sees only the
        // generator's own error.
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& error) {
        // The message ends with the target that was asked for, here 90.
        EXPECT_STREQ(error.what(), "DeckGenerator error: not enough cards!!! 90");
    }
}

TEST_F(DeckGeneratorTest, TheListingOfTheDeckIsLeftOutOnRequestButTheSearchLinesAreAlwaysWritten) {
    Wake();
    Random::Seed(5);
    DeckGenerator::Generate(210, true);
    // The average is the target shared among six cards: 210 / 6 = 35.
    EXPECT_TRUE(log.Has("Avg: 35, Range: [11, 36], F: "));
    EXPECT_TRUE(log.Has("Filtered cards: "));
    // Has to be checked before the second call, which writes this very line.
    EXPECT_FALSE(log.Has("Generating deck..."));
    DeckGenerator::Generate(210, false);
    EXPECT_TRUE(log.Has("<color=#ebbd1a><b>Generating deck...</b></color>"));
    EXPECT_TRUE(log.Has("TotalPower: "));
}

TEST_F(DeckGeneratorTest, TheSearchNeverEndsFurtherFromTheTargetThanItStarted) {
    Wake();
    const auto entries = DeckGenerator::CatalogueEntries();
    for (uint64_t seed = 10; seed < 20; ++seed) {
        Random::Seed(seed);
        const auto initial = DeckGenerator::GenerateInitialDeck(entries, 6);
        // The same seed again makes the search draw the same starting deck as the call above, so
        // the two distances can be compared.
        Random::Seed(seed);
        // A single, cold iteration: the search keeps the start unless its exchange comes closer.
        const auto best = DeckGenerator::SimulatedAnnealing(entries, 6, 150, 1, 0.001f, 0.9f);
        EXPECT_LE(std::abs(150 - DeckGenerator::CalculatePower(best)),
                  std::abs(150 - DeckGenerator::CalculatePower(initial)));
    }
}

TEST_F(DeckGeneratorTest, AnExchangeKeepsEveryCardOnce) {
    Wake();
    const auto card = [](const char* name) {
        return Resources::Load<CardData>(std::string("ScriptableData/Cards/") + name);
    };
    // The cases point at entries of this vector to name the card that leaves, so it has to outlive
    // them unchanged.
    const std::vector<DeckCardData> deck = {
        {card("Tiered"), 0, nullptr}, {card("F1"), 0, nullptr}, {card("F2"), 0, nullptr}};
    const DeckCardData tieredAgain{card("Tiered"), 2, nullptr}, f3{card("F3"), 0, nullptr};
    // A null remove means the card is added and none leaves.
    struct Case {
        const char* what;
        const DeckCardData& insert;
        const DeckCardData* remove;
        bool valid;
    } cases[] = {
        {"another level of the card in the slot it replaces", tieredAgain, &deck[0], true},
        {"a second copy of a card that stays", tieredAgain, &deck[1], false},
        {"a card not in the deck", f3, &deck[1], true},
        {"an added card already there", deck[2], nullptr, false},
    };
    // In the second case F1 leaves and Tiered stays, so Tiered at level 2 would be in the deck
    // twice: the level does not make it another card.
    for (const Case& test : cases)
        EXPECT_EQ(DeckGenerator::IsChangeValid(deck, test.insert, test.remove), test.valid) << test.what;
}

TEST_F(DeckGeneratorTest, AStartingDeckIsShortWhenTooFewFightersAreOffered) {
    Wake();
    const auto card = [](const char* name) {
        return Resources::Load<CardData>(std::string("ScriptableData/Cards/") + name);
    };
    const std::vector<DeckCardData> offered = {
        {card("F1"), 0, nullptr}, {card("Unarmed"), 0, nullptr}, {card("F2"), 0, nullptr}};
    // Six slots are asked for but two of the three cards offered can fight, so the deck ends up
    // with two and nothing is thrown.
    const auto deck = DeckGenerator::GenerateInitialDeck(offered, 6);
    EXPECT_EQ(Names(deck), (std::set<std::string>{"F1", "F2"})) << "no slot beyond the fighters offered";
    // The unarmed card would bring the deck closer, but an exchange draws fighters alone.
    const auto searched = DeckGenerator::SimulatedAnnealing(offered, 6, 1000, 50, 1000, 0.9f);
    // The search ran fifty iterations at a temperature of 1000, where even bad exchanges are
    // accepted readily, so an unarmed card that could be drawn would have had many chances to get
    // in.
    EXPECT_EQ(Names(searched), (std::set<std::string>{"F1", "F2"}));
}

}  // namespace
