/*
 * Checks the card database and the ordering of pack positions against a small catalogue written as
 * JSON for each test. SetUp registers the asset types, directs resource loading at a temporary
 * folder, writes the files and only then builds the world with a ScriptableDB in it, so the
 * database finds its sets as it wakes. The tests then read it through the shared instance, while
 * At turns a pool name and a number into a position. Random draws are seeded, and two log captures
 * separate messages from start-up from those of a lookup.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/catalogue_types.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_id.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/catalogue/scriptable_db.h"
#include "core/services/random/random.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// Two sets: Meadow with three pools of 20, 25 and 30 packs and three red cards, Dunes with one pool.
class DatabaseTest : public WorldTest {
protected:
    void SetUp() override {
        RegisterCatalogueTypes();
        UseAssets(folder.Path());
        // A fixed seed gives the same draw order in every run.
        Random::Seed(3);
        Write("ScriptableData/Global Data",
              R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/Meadow", "ScriptableData/Sets/Dunes"]})");
        // Cards 1 to 3 get category 1, which the colour test asks for as Red, and card 4 gets 3.
        // No battleType is written, which causes the start-up message that test looks for.
        for (int i = 1; i <= 4; ++i)
            Write("ScriptableData/Cards/Card" + std::to_string(i), R"({"type": "CardData", "cardName": "Card )" +
                                                                       std::to_string(i) + R"(", "colorCategory": )" +
                                                                       (i < 4 ? "1" : "3") + "}");
        Write("ScriptableData/Sets/Meadow", R"({"type": "CardSet", "cards": ["ScriptableData/Cards/Card1",
            "ScriptableData/Cards/Card2", "ScriptableData/Cards/Card3", "ScriptableData/Cards/Card4"],
            "packPools": ["ScriptableData/Pools/M1", "ScriptableData/Pools/M2", "ScriptableData/Pools/M3"]})");
        Write("ScriptableData/Sets/Dunes", R"({"type": "CardSet", "packPools": ["ScriptableData/Pools/D1"]})");
        const std::pair<const char*, int> pools[] = {{"M1", 20}, {"M2", 25}, {"M3", 30}, {"D1", 20}};
        for (const auto& [name, packs] : pools)
            Write(std::string("ScriptableData/Pools/") + name,
                  R"({"type": "PackPool", "packsAmount": )" + std::to_string(packs) + "}");
        world.Build([] { Object::Create("Card Database").Add<ScriptableDB>(); });
    }

    // Drops the loaded assets, so that the next test reads the files of its own folder.
    void TearDown() override { Resources::Clear(); }

    void Write(const std::string& path, const std::string& text) { folder.WriteAsset(path, text); }

    static PackId At(const char* pool, int index) {
        return {Resources::Load<PackPool>(std::string("ScriptableData/Pools/") + pool), index};
    }

    TempFolder folder;
    // As a member it exists before SetUp runs and so catches what the database logs while the
    // world is built.
    LogCapture startLog;
};

TEST_F(DatabaseTest, TheDatabaseLinksTheSetsInTheRootsOrder) {
    ScriptableDB& db = ScriptableDB::Instance();
    ASSERT_EQ(db.cardSetList.size(), 2u);
    EXPECT_EQ(db.cardSetList[0]->AssetName(), "Meadow");
    EXPECT_EQ(db.cardSetList[1]->setIndex, 1);
    // Meadow lists all four cards and Dunes lists none.
    EXPECT_EQ(db.cardDataList.size(), 4u);
}

TEST_F(DatabaseTest, ColourLookupsCycleThroughEveryCardBeforeRepeating) {
    LogCapture log;
    ScriptableDB& db = ScriptableDB::Instance();
    CardSet* meadow = db.cardSetList[0];
    const CardData* first = db.GetRandomCardByColorCategory(meadow, ColorCategory::Red);
    const CardData* second = db.GetRandomCardByColorCategory(meadow, ColorCategory::Red);
    const CardData* third = db.GetRandomCardByColorCategory(meadow, ColorCategory::Red);
    // The draw order is random, so only the cycle is checked: three different cards, then the
    // first one again.
    EXPECT_TRUE(first != second && second != third && first != third);
    EXPECT_EQ(db.GetRandomCardByColorCategory(meadow, ColorCategory::Red), first);
    EXPECT_EQ(db.GetRandomCardByColorCategory(db.cardSetList[1], ColorCategory::Red), nullptr);
    EXPECT_TRUE(log.Has("There's no cards with colorCategory Red!"));
    // A category outside the enumeration, as a faulty colour list may ask for, is named by its number.
    EXPECT_EQ(db.GetRandomCardByColorCategory(meadow, static_cast<ColorCategory>(9)), nullptr);
    EXPECT_TRUE(log.Has("There's no cards with colorCategory 9!"));
    EXPECT_TRUE(startLog.Has("Card Card 1 hasn't a battleType!"));
}

TEST_F(DatabaseTest, ASecondDatabaseDestroysItself) {
    ScriptableDB& first = ScriptableDB::Instance();
    Object& copy = Object::Create("Another Database");
    copy.Add<ScriptableDB>();
    // The copy is looked for only after a frame has passed, so it need not vanish the moment it is
    // added.
    RunFrames(1);
    EXPECT_EQ(&ScriptableDB::Instance(), &first);
    EXPECT_EQ(world.ActiveScene().Find("Another Database"), nullptr);
}

TEST_F(DatabaseTest, PositionsOrderBySetThenPoolThenPack) {
    // The pool outweighs the pack number: pack 5 of M1 comes before pack 0 of M2. The set
    // outweighs both, so D1 comes last.
    EXPECT_LT(At("M1", 5), At("M2", 0));
    EXPECT_LT(At("M2", 0), At("D1", 0));
    const PackId nowhere;
    EXPECT_GT(nowhere, At("D1", 19));
    EXPECT_FALSE(nowhere == nowhere) << "a position without a pool is unequal even to itself";
    using Type = PackId::DifferenceType;
    // The difference has no sign and is given in the largest unit that differs within the set: M1
    // to M3 is two pools, whatever the packs 7 and 3.
    EXPECT_EQ(PackId::GetDifference(At("M3", 7), At("M1", 3)), std::pair(Type::PackPool, 2));
    EXPECT_EQ(PackId::GetDifference(At("M1", 3), At("M3", 7)), std::pair(Type::PackPool, 2));
    // From pack 15, M1 has 20 - 15 = 5 packs left, M2 adds its whole 25 and M3 adds 4, which makes
    // 34.
    EXPECT_EQ(PackId::GetPacksDifference(At("M1", 15), At("M3", 4)), 5 + 25 + 4);
    // The count runs on across sets: 30 - 28 = 2 packs left in M3, plus 2 in D1.
    EXPECT_EQ(PackId::GetPacksDifference(At("M3", 28), At("D1", 2)), 2 + 2);
    EXPECT_EQ(At("M1", 0).MaxPackIndex(), 19);
}

}  // namespace
