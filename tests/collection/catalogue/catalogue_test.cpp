/*
 * Writes a small catalogue as JSON assets into a temporary folder, loads it through Resources and
 * checks linking, paging, power, colours and pack draws on it. Loading the same path again gives
 * the same object, so the tests compare cards by address and change them in place. Those changes
 * last until TearDown clears the resources, after which the next test loads its own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/catalogue_types.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "core/services/random/random.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

/// A catalogue of one set of ten cards, written into a temporary assets folder.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered and the folder chosen before any asset is loaded, since loading
        // depends on both.
        RegisterCatalogueTypes();
        UseAssets(folder.Path());
        Write("ScriptableData/Global Data", R"({"type": "GlobalData", "buildNumber": "42",
            "sets": ["ScriptableData/Sets/Meadow"], "commonCardRarity": "ScriptableData/Rarities/Common"})");
        Write("ScriptableData/Rarities/Common", R"({"type": "CardRarityData", "index": 0, "displayName": "Common"})");
        Write("ScriptableData/Rarities/Promo", R"({"type": "CardRarityData", "index": 5, "overrideCardColor": true,
            "cardColor": {"x": 1, "y": 0, "z": 0.5, "w": 1}, "colorCategory": 4})");
        Write("ScriptableData/Abilities/Double", R"({"type": "TournamentBattleAbility", "guid": "a1",
            "cardPowerValueMultiplier": 2})");
        std::string cards;
        for (int i = 1; i <= 10; ++i) {
            const std::string path = "ScriptableData/Cards/Card" + std::to_string(i);
            // The raw string ends at the first parenthesis followed by a quote, so the text breaks
            // off after "c" and after "Card " to let the number in: c1 and Card 1 for the first.
            Write(path, R"({"type": "CardData", "guid": "c)" + std::to_string(i) + R"(", "cardName": "Card )" +
                            std::to_string(i) + R"(", "rarity": "ScriptableData/Rarities/Common"})");
            // Builds the quoted list for the set, with a comma before each path except the first.
            cards += (i > 1 ? ", \"" : "\"") + path + "\"";
        }
        // The third card is listed twice: the first place stands.
        Write("ScriptableData/Sets/Meadow", R"({"type": "CardSet", "cards": [)" + cards +
                                                R"(, "ScriptableData/Cards/Card3"],
            "packPools": ["ScriptableData/Pools/Meadow1"],
            "Graphics": {"binderPageStyles": [{"pagesAmount": 3}, {"pagesAmount": 2, "pageName": "Late"}]}})");
        // Key 0 is the Hit pool, the one type this pack has; a draw of another type finds nothing.
        Write("ScriptableData/Pools/Meadow1", R"({"type": "PackPool", "cardPoolsByType": {"_list": [
            {"key": 0, "value": ["ScriptableData/Pools/MeadowHits"]}]}})");
        Write("ScriptableData/Pools/MeadowHits", R"({"type": "CardPool", "cards": [
            "ScriptableData/Cards/Card1", "ScriptableData/Cards/Card2"]})");
    }

    void TearDown() override { Resources::Clear(); }

    void Write(const std::string& path, const std::string& text) { folder.WriteAsset(path, text); }

    // Returns the shared loaded card and not a copy, so a change made through it is seen by the
    // set and the pools.
    static CardData& Card(int number) {
        return *Resources::Load<CardData>("ScriptableData/Cards/Card" + std::to_string(number));
    }

    TempFolder folder;
};

TEST_F(CatalogueTest, LinkingNumbersTheCardsAndReportsASecondListing) {
    LogCapture log;
    CardSet& set = GlobalData::GetSet(0);
    // Links the set afresh while the log is being captured, so the duplicate is reported where the
    // test can see it.
    set.ResetData();
    set.InitializeData(0, true);
    EXPECT_EQ(Card(1).cardIndex, 1);
    EXPECT_EQ(Card(3).cardIndex, 3);
    EXPECT_EQ(Card(3).set, &set);
    // Places count from one: the ten cards fill 1 to 10, so the second listing of Card 3 is the
    // eleventh.
    EXPECT_TRUE(log.Has("Duplicate card <b>[Card 3]</b> in set <b>[Meadow]</b> (index 3 and 11)"));
    EXPECT_EQ(set.GetPackPool(0)->set, &set);
    EXPECT_EQ(GlobalData::BuildVersion(), "1.0.0 (42)");
}

TEST_F(CatalogueTest, PagesHoldNineCardsAndStylesCoverRunsOfPages) {
    CardSet& set = GlobalData::GetSet(0);
    // Removes the second listing of Card 3 and leaves ten cards: nine on page 0 and Card 10 alone
    // on page 1.
    set.cards.pop_back();
    EXPECT_EQ(set.NumberOfPages(), 2);
    ASSERT_EQ(set.GetCardsInPage(1).size(), 1u);
    EXPECT_EQ(set.GetCardsInPage(1)[0], &Card(10));
    // Pages count from zero. The first style covers pages 0 to 2 and the second pages 3 and 4.
    EXPECT_EQ(set.Graphics.GetBinderPageStyle(2).pagesAmount, 3);
    EXPECT_EQ(set.Graphics.GetBinderPageStyle(3).pageName, "Late");
    EXPECT_EQ(set.Graphics.GetBinderPageStyle(7).pageName, "Late") << "past the end, the last style";
}

TEST_F(CatalogueTest, PowerAddsTheTiersAndDividesByTheAbility) {
    CardData& card = Card(1);
    card.SetRealPower(30);
    card.upgradeTiers = {{5}, {6}, {7}};
    // A tier past the end adds all there are, 30 + 5 + 6 + 7 = 48, and -1 adds none.
    EXPECT_EQ(card.GetRealPower(5), 48);
    EXPECT_EQ(card.GetRealPower(-1), 30);
    // Three tiers have the indices 0 to 2, so index 3 has no increment and gives -1.
    EXPECT_EQ(card.RealPowerIncrement(3), -1);
    card.SetRealPower(45);
    // Without tiers the result depends on the ability alone: 45 / 2 is 22.5, cut to 22.
    card.upgradeTiers.clear();
    card.ability = Resources::Load<TournamentBattle::TournamentBattleAbility>("ScriptableData/Abilities/Double");
    EXPECT_EQ(card.GetPurePower(0), 22);
    card.SetRealPower(31);
    // The 10 is not added as points, which would give 41; ten percent more is 34.1, and the card
    // ends at 35.
    card.IncreaseRealPower(10);
    EXPECT_EQ(card.BaseRealPower(), 35);
}

TEST_F(CatalogueTest, ARarityThatOverridesColoursOverridesEveryCardOfIt) {
    CardData& card = Card(2);
    card.rarity = Resources::Load<CardRarityData>("ScriptableData/Rarities/Promo");
    // The colour category 4 in the Promo asset is Black; both values come from the rarity and not
    // from the card.
    EXPECT_EQ(card.GetColorCategory(), ColorCategory::Black);
    EXPECT_EQ(card.CardColor(), glm::vec4(1, 0, 0.5f, 1));
}

TEST_F(CatalogueTest, ADuplicateDrawWithNothingOwnedStillGivesACard) {
    // A fixed seed makes the draw repeatable, though either card of the pool is accepted.
    Random::Seed(7);
    const PackPool& pool = *GlobalData::GetSet(0).GetPackPool(0);
    using Type = PackPool::CardPoolType;
    const CardData* drawn = pool.GetRandomCard({}, {}, Type::Hit, PackPool::Constraint::Duplicate, false);
    EXPECT_TRUE(drawn == &Card(1) || drawn == &Card(2));
    // The first list holds the owned cards: a duplicate draw then keeps to them, and a new one
    // avoids them.
    EXPECT_EQ(pool.GetRandomCard({&Card(1)}, {}, Type::Hit, PackPool::Constraint::Duplicate, false), &Card(1));
    EXPECT_EQ(pool.GetRandomCard({&Card(1)}, {}, Type::Hit, PackPool::Constraint::New, false), &Card(2));
    // The second list holds cards that may not be drawn; with the whole pool in it there is
    // nothing left to give.
    EXPECT_EQ(pool.GetRandomCard({}, {&Card(1), &Card(2)}, Type::Hit, PackPool::Constraint::None, false), nullptr);
    LogCapture log;
    EXPECT_EQ(pool.GetRandomCard({}, {}, Type::Special, PackPool::Constraint::None, false), nullptr);
    EXPECT_TRUE(log.Has("Meadow1 doesn't have cardPools of type Special"));
    // Starts at a different type, so the check below proves that ContainsCard wrote the one it
    // found.
    PackPool::CardPoolType found = Type::Special;
    EXPECT_TRUE(pool.ContainsCard(&Card(2), found));
    EXPECT_EQ(found, Type::Hit);
}

}  // namespace
