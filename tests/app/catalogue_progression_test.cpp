#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>

#include "app/collection_links.h"
#include "app/game.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/save/collection_rules.h"
#include "collection/unlock/pack_pool_util.h"
#include "collection/unlock/promo_box_util.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/tournament_save.h"
#include "core/services/random/random.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// Plays the shipped catalogue's pack progression with the real rules, as a player who buys every pack the shop
/// offers and, now and then, a super pack, from a fresh start to the last promo box of the last set.
class CatalogueProgressionTest : public WorldTest {
protected:
    void SetUp() override {
        RegisterGameTypes();
        UseAssets(BakedAssetsPath());
        LinkCollectionRules();
        PackPoolUtil::Reset();
        SaveLoadManager::Configure(data.Path(), "test-password15");
        world.Build([] {
            Object::Create("Registry").Add<ScriptableSaveManager>();
            Object::Create("Card Database").Add<ScriptableDB>();
            Object::Create("SaveLoadManager").Add<SaveLoadManager>();
        });
    }

    void TearDown() override {
        CollectionHooks::canUnlockPackPool = nullptr;
        CollectionHooks::unlocksPromoBox = nullptr;
        Resources::Clear();
    }

    static CollectionRules Rules() { return CollectionRules::Current(); }

    // Opens one pack of the current pool and keeps its cards; every pack comes full.
    void OpenPack(int opened) {
        CollectionRules rules = Rules();
        PackPool* pool = rules.CurrentPackPool();
        CardPackData* pack = opened % SuperPackEvery == SuperPackEvery - 1 ? pool->superPack : pool->progressionPack;
        rules.Unpack(pack);
        std::vector<CardData*> cards;
        std::vector<ExtraCards::Data::ExtraCardData*> extras;
        rules.GetCurrentPack(cards, extras);
        EXPECT_EQ(static_cast<int>(cards.size() + extras.size()), pack->cardsAmount) << pack->AssetName();
        rules.RemovePackCards();
    }

    // Moves on when the owned hits open the next pool, into the next set after a set's last pool.
    bool MoveOn() {
        CollectionRules rules = Rules();
        PackPool* from = rules.CurrentPackPool();
        PackPool* next = nullptr;
        if (!rules.CheckForUnlockedPackPools(next)) return false;
        if (PackPoolUtil::IsLastPoolOfItsSet(*from)) rules.AddNewSet();
        return true;
    }

    void ClaimPromoBoxes(std::vector<PromoBoxData*>& claimed) {
        PromoBoxData* box = nullptr;
        while (PromoBoxUtil::UnlocksPromoBox({claimed.begin(), claimed.end()}, box)) claimed.push_back(box);
    }

    static constexpr int SuperPackEvery = 8;
    TempFolder data;
};

TEST_F(CatalogueProgressionTest, SeededPlayReachesTheLastPromoBoxOfTheLastSet) {
    // A pool holds 20 packs of its hit timeline; after them each pack is a hit one time in five, so a pool ends
    // well within this many packs unless it cannot be finished.
    constexpr int MostPacksInAPool = 60;
    Random::Seed(4);
    std::vector<PromoBoxData*> claimed;
    std::vector<int> packsPerPool;
    const CardSet& lastSet = GlobalData::GetSet(GlobalData::NumberOfSets() - 1);
    const PromoBoxData* lastBox = lastSet.packPools.back()->promoBox;
    int inPool = 0;
    for (int opened = 0; std::ranges::find(claimed, lastBox) == claimed.end(); ++opened) {
        ASSERT_LT(inPool, MostPacksInAPool) << "stuck in " << Rules().CurrentPackPool()->AssetName();
        OpenPack(opened);
        ++inPool;
        // As after every pack in the shop: the boxes first, while the pool that can be left is still current.
        ClaimPromoBoxes(claimed);
        if (MoveOn()) {
            packsPerPool.push_back(inPool);
            inPool = 0;
        }
    }
    packsPerPool.push_back(inPool);

    EXPECT_EQ(Rules().CurrentSetIndex(), GlobalData::NumberOfSets() - 1);
    EXPECT_EQ(Rules().CurrentPackPool(), lastSet.packPools.back());
    std::vector<PromoBoxData*> inOrder;
    for (const CardSet* set : GlobalData::Sets())
        for (const PackPool* pool : set->packPools) inOrder.push_back(pool->promoBox);
    EXPECT_EQ(claimed, inOrder) << "every box once, pool by pool";
    // Every pool but the last was left with its hits; the last set's last box comes once its hit timeline is done.
    for (size_t i = 0; i + 1 < inOrder.size(); ++i) {
        const PackPool& pool = *PackPoolUtil::GetPackPoolByGlobalIndex(static_cast<int>(i));
        EXPECT_GE(Rules().CalculateHitsAmount(pool), pool.requiredHitsToUnlock) << pool.AssetName();
    }
    RecordProperty("packsPerPool", fmt::format("{}", fmt::join(packsPerPool, " ")));
    std::cout << "packs per pool: " << fmt::format("{}", fmt::join(packsPerPool, " ")) << '\n';
}

}  // namespace
