/*
 * Supplies economy tests with a catalogue of two sets, the four currencies and a working save
 * store in a temporary folder. SetUp goes from registered types to written files, then to the
 * currency index and the links between features, and builds the world last, because its components
 * read all of these as they wake. Tests reach assets through the pools and saved state through the
 * live SaveLoadManager, and PlaceAt moves the player about the catalogue. Links, index and
 * resources are global, so TearDown clears them.
 */
#pragma once

#include <fstream>
#include <string>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/catalogue_types.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/collection_types.h"
#include "collection/currencies/currency_manager.h"
#include "collection/economy/economy.h"
#include "collection/rewards/reward.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "core/services/random/random.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

/// A catalogue of two sets with the four currencies, and a woken save store. Meadow has pools M1, M2 and M3 of 20
/// packs, each with a progression pack, a super pack and a promo box; Dunes has one pool, D1. Cards 1 and 2 are M1's
/// hits. The player starts in M1 at pack 0.
class EconomyTest : public WorldTest {
protected:
    void SetUp() override {
        RegisterCatalogueTypes();
        RegisterCollectionTypes();
        RegisterEconomyTypes();
        UseAssets(assets.Path());
        Random::Seed(5);
        WriteCatalogue();
        // Indexes the currency files just written, so it can't move ahead of WriteCatalogue or of
        // the type registration.
        CurrencyManager::Initialize();
        PlayerSave::links = {};
        // Fills in the ordinary links first; the level-up link is then replaced, which the
        // opposite order could undo.
        LinkPlayerSave(PlayerSave::links);
        // Records each reported level for the test to inspect. It captures this fixture, which is
        // why TearDown has to clear the links.
        PlayerSave::links.levelUpEvent = [this](int32_t level) { levelUpEvents.push_back(level); };
        PackPoolUtil::Reset();
        // The store needs its folder and password before the SaveLoadManager below is created. The
        // folder is new for each test, so no earlier save is found.
        SaveLoadManager::Configure(data.Path(), "test-password15");
        world.Build([] {
            Object::Create("ScriptableSaveManager").Add<ScriptableSaveManager>();
            Object::Create("Card Database").Add<ScriptableDB>();
            Object::Create("SaveLoadManager").Add<SaveLoadManager>();
        });
    }

    void TearDown() override {
        PlayerSave::links = {};
        // SetUp leaves these and the pack pool links alone; they are cleared for the tests that
        // set them.
        Reward::links = {};
        PackPoolUtil::links = {};
        // Emptied before the resources are cleared, so the index keeps no pointers to dropped
        // currencies.
        CurrencyManager::Initialize({});
        Resources::Clear();
    }

    void Write(const std::string& path, const std::string& text) { assets.WriteAsset(path, text); }

    void WriteCatalogue() {
        Write("ScriptableData/Global Data", R"({"type": "GlobalData", "buildNumber": "7",
            "sets": ["ScriptableData/Sets/Meadow", "ScriptableData/Sets/Dunes"]})");
        for (const char* kind : {"Money", "Gem", "Ticket", "Trophy"})
            Write(std::string("ScriptableData/Currencies/") + kind,
                  std::string(R"({"type": ")") + kind + R"(", "guid": "cur-)" + kind + R"("})");
        // Six cards are written but the sets take only four: 1 to 3 in Meadow and 4 in Dunes.
        // Cards 5 and 6 belong to no set.
        for (int i = 1; i <= 6; ++i)
            Write("ScriptableData/Cards/Card" + std::to_string(i), R"({"type": "CardData", "guid": "card)" +
                                                                       std::to_string(i) + R"(", "cardName": "Card )" +
                                                                       std::to_string(i) + R"("})");
        Write("ScriptableData/Sets/Meadow", R"({"type": "CardSet", "cards": ["ScriptableData/Cards/Card1",
            "ScriptableData/Cards/Card2", "ScriptableData/Cards/Card3"],
            "packPools": ["ScriptableData/PackPools/M1", "ScriptableData/PackPools/M2", "ScriptableData/PackPools/M3"]})");
        Write("ScriptableData/Sets/Dunes", R"({"type": "CardSet", "cards": ["ScriptableData/Cards/Card4"],
            "packPools": ["ScriptableData/PackPools/D1"]})");
        Write("ScriptableData/CardPools/M1Hits", R"({"type": "CardPool", "cards": ["ScriptableData/Cards/Card1",
            "ScriptableData/Cards/Card2"]})");
        // Card 3 becomes M1's previous hit through key 1 in WritePool, while cards 1 and 2 are its
        // current hits under key 0.
        Write("ScriptableData/CardPools/M1Old", R"({"type": "CardPool", "cards": ["ScriptableData/Cards/Card3"]})");
        for (const char* pool : {"M1", "M2", "M3", "D1"}) WritePool(pool);
    }

    // Writes two packs and a promo box before the pool that refers to them. For M2 the files are
    // M2Pack and M2Super, with guids M2-pack and M2-super, and the box M2-box.
    void WritePool(const std::string& name) {
        const std::string base = "ScriptableData/Packs/" + name;
        Write(base + "Pack", R"({"type": "CardPackData", "guid": ")" + name + R"(-pack",
            "displayName": {"table": "Packs", "entry": ")" +
                                 name + R"("}, "Graphics": {"Icon": "images/packs/)" + name + R"("}})");
        Write(base + "Super", R"({"type": "CardPackData", "guid": ")" + name + R"(-super",
            "variant": {"type": "SuperPackVariant"}})");
        Write("ScriptableData/PromoBoxes/" + name,
              R"({"type": "PromoBoxData", "guid": ")" + name + R"(-box", "displayName": "Box )" + name + R"("})");
        // Only M1 gets card pools; for the others the text is empty, so they have no hits to
        // collect.
        const std::string pools = name == "M1" ? R"(, "cardPoolsByType": {"_list": [
            {"key": 0, "value": ["ScriptableData/CardPools/M1Hits"]},
            {"key": 1, "value": ["ScriptableData/CardPools/M1Old"]}]})"
                                               : "";
        // Two required hits equal the number M1 has, so a player needs both. No packsAmount is
        // written, so the pool keeps the class's default.
        Write("ScriptableData/PackPools/" + name, R"({"type": "PackPool", "requiredHitsToUnlock": 2,
            "progressionPack": ")" + base + R"(Pack", "superPack": ")" +
                                                      base + R"(Super", "promoBox": "ScriptableData/PromoBoxes/)" +
                                                      name + "\"" + pools + "}");
    }

    static PackPool* Pool(const std::string& name) {
        return Resources::Load<PackPool>("ScriptableData/PackPools/" + name);
    }
    // Follows the pool's own link rather than a path, so a test gets the very pack the game code
    // reaches.
    static CardPackData* Pack(const std::string& pool, bool super = false) {
        return super ? Pool(pool)->superPack : Pool(pool)->progressionPack;
    }
    static PromoBoxData* Box(const std::string& pool) { return Pool(pool)->promoBox; }
    static CardData* Card(int number) {
        return Resources::Load<CardData>("ScriptableData/Cards/Card" + std::to_string(number));
    }

    // Refers to the live manager's section, so it works only once SetUp has built the world, and
    // sees every change at once.
    static PlayerSave& Player() { return SaveLoadManager::Instance().playerSave; }
    static CollectionSave& Collection() { return SaveLoadManager::Instance().collectionSave; }

    /// Puts the player at a pack of a pool ("M2", 6).
    static void PlaceAt(const std::string& pool, int pack) {
        const PackPool* target = Pool(pool);
        CollectionSave& collection = Collection();
        // The pool index counts within its set, so both have to be stored together: ("M2", 6)
        // becomes set 0, pool 1, pack 6, and ("D1", 0) becomes set 1, pool 0, pack 0.
        collection.currentSetIndex = target->set->setIndex;
        const auto& pools = target->set->packPools;
        // Compares pointers, which works because loading a path gives the same object the set
        // links to. The pack number below is stored without a range check.
        collection.currentPackPoolIndex = static_cast<int>(std::ranges::find(pools, target) - pools.begin());
        collection.hitTimelineCounter = pack;
    }

    TempFolder assets;
    TempFolder data;
    // Captures from before SetUp, so messages logged while the world is built can be checked too.
    LogCapture log;
    std::vector<int32_t> levelUpEvents;
};
