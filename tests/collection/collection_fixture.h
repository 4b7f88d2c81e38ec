/*
 * Gives collection tests a two-set catalogue on disk and three save sections held directly as
 * members, with no save store behind them. SetUp registers the types, writes the catalogue, builds
 * a world whose database links it, and then hands pointers to the sections to CollectionRules.
 * Tests change state through Rules() and look assets up by short name with the static helpers,
 * which load by path. Hooks and registered sections are global, so both SetUp and TearDown reset
 * them to keep one test from affecting the next.
 */
#pragma once

#include <fstream>
#include <set>
#include <string>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/catalogue_types.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/collection_types.h"
#include "collection/economy/economy.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/packs/lucky_spin_gate.h"
#include "collection/save/collection_rules.h"
#include "core/saves/scriptable_save_manager.h"
#include "core/saves/sections/collection_save.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/tournament_save.h"
#include "core/services/random/random.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

/// Currency classes as the currency feature names them; the extra cards know a currency by that name.
struct FixtureTicket : Asset {
    // Nothing is read here because the currency files carry only their type; the class itself is
    // what tells one currency from another.
    void Fields(Archive&) override {}
};
struct FixtureGem : Asset {
    void Fields(Archive&) override {}
};
struct FixtureMoney : Asset {
    void Fields(Archive&) override {}
};

/// A small catalogue and the three sections the collection rules use, apart from any save store.
///
/// Meadow: cards 1-6 commons C1-C6, 7-9 hits H1-H3 (rare), 10-11 specials S1-S2, 12 previous hit P1; pools M1 (hits,
/// commons, specials) and M2 (the same, plus P1 as previous hit), each with a progression pack of 3 items (extra cards
/// Money5 30%, Ticket1 20%), a super pack of 5 (Gem20 50, Money5 50) and a shop pack of 3 (Money5 30). H1 has two
/// tiers, the second evolving into E1 (card 13). Meadow's gadget G1; promo box Box1 (the M1 progression pack, Promo1,
/// C1 and G1). Dunes: cards D1-D3, pool D1 (hits D1, commons D2-D3).
class CollectionTest : public WorldTest {
protected:
    void SetUp() override {
        RegisterCatalogueTypes();
        RegisterCollectionTypes();
        // These registrations bind the type names in the currency files to the fixture classes, so
        // they must come before any of those files is loaded.
        Types::Register<FixtureTicket>("Ticket");
        Types::Register<FixtureGem>("Gem");
        Types::Register<FixtureMoney>("Money");
        // Clearing before the root changes keeps an asset loaded by an earlier test from answering
        // for the same path in this folder.
        Resources::Clear();
        Resources::SetRoot(folder.Path());
        // The files must be complete before the world is built, since the database reads the
        // global data and its sets from them.
        WriteCatalogue();
        world.Build([] {
            Object::Create("Registry").Add<ScriptableSaveManager>();
            Object::Create("Card Database").Add<ScriptableDB>();
        });
        // The rules receive pointers to this fixture's members, so the registration may not
        // outlive the fixture; TearDown withdraws it.
        CollectionRules::Use(CollectionSections{&save, &player, &tournaments});
        save.Init();
        save.Start();
        // The hooks start out unset, so a test that needs one has to assign it itself.
        LuckySpinGate::isUnlocked = nullptr;
        CollectionHooks::canUnlockPackPool = nullptr;
        CollectionHooks::unlocksPromoBox = nullptr;
    }

    void TearDown() override {
        // The real currency classes take their names back for whatever runs next in this process.
        RegisterEconomyTypes();
        // The three sections are destroyed with the fixture, and the shared rules would otherwise
        // keep pointers to them.
        CollectionRules::Use(std::nullopt);
        LuckySpinGate::isUnlocked = nullptr;
        CollectionHooks::canUnlockPackPool = nullptr;
        CollectionHooks::unlocksPromoBox = nullptr;
        Resources::Clear();
    }

    // Builds a new rules object on each call over the same three sections, so what one call writes
    // to a section is there for the next.
    CollectionRules Rules() { return CollectionRules({&save, &player, &tournaments}); }

    // Takes the bare asset name, such as "H1". The name has to match a file written by
    // WriteCatalogue, as do those given to the other lookups below.
    static CardData* Card(const std::string& name) { return Resources::Load<CardData>("ScriptableData/Cards/" + name); }
    static PackPool* Pool(const std::string& name) { return Resources::Load<PackPool>("ScriptableData/Pools/" + name); }
    static CardPackData* Pack(const std::string& name) {
        return Resources::Load<CardPackData>("ScriptableData/Packs/" + name);
    }
    static PromoBoxData* Box() { return Resources::Load<PromoBoxData>("ScriptableData/PromoBoxes/Box1"); }
    static GadgetData* Gadget() { return Resources::Load<GadgetData>("ScriptableData/Gadgets/G1"); }
    static ExtraCards::Data::ExtraCardData* Extra(const std::string& name) {
        return Resources::Load<ExtraCards::Data::ExtraCardData>("ScriptableData/ExtraCards/" + name);
    }
    // Keeps the order given and any repeats, so a test can describe an exact pull, including
    // duplicates.
    static std::vector<CardData*> Cards(std::initializer_list<const char*> names) {
        std::vector<CardData*> cards;
        for (const char* name : names) cards.push_back(Card(name));
        return cards;
    }

    // As a set the result can be tested for membership without regard to order, and a card counts
    // once however many copies are held.
    std::set<const CardData*> Owned() { return Rules().GetAllCollection(); }

    void Write(const std::string& path, const std::string& text) { folder.WriteAsset(path, text); }

    CollectionSave save;
    PlayerSave player;
    TournamentSave tournaments;
    TempFolder folder;

private:
    // Builds a JSON array of quoted paths. The text starts as "[", so a size above 1 means that an
    // entry is already there and a comma is due: a and b give ["a", "b"], and no paths give [].
    static std::string List(std::initializer_list<std::string> paths) {
        std::string text = "[";
        for (const std::string& path : paths) text += (text.size() > 1 ? ", \"" : "\"") + path + "\"";
        return text + "]";
    }

    // The extra text is pasted in just before the closing brace, so it must be empty or start with
    // a comma and hold complete JSON fields. The rarity is the name of a rarity file, not its
    // index.
    void WriteCard(const std::string& name, const std::string& rarity, const std::string& extra = "") {
        Write("ScriptableData/Cards/" + name, R"({"type": "CardData", "guid": "card-)" + name + R"(", "cardName": ")" +
                                                  name + R"(", "rarity": "ScriptableData/Rarities/)" + rarity + "\"" +
                                                  extra + "}");
    }

    // Writes a pool together with its three packs. The four card arguments are full paths of card
    // pool files, and the pack files take the pool's name as prefix, M1Progression for instance,
    // which is also how the pool refers to them.
    void WritePool(const std::string& name, const std::string& hits, const std::string& commons,
                   const std::string& specials, const std::string& previousHits, int packs) {
        // The keys stand for the kinds of card pool: 0 hits, 1 previous hits, 2 commons and 3
        // specials. The list is left open here so that an entry for key 1 can still be added.
        std::string byType = R"({"_list": [{"key": 0, "value": [")" + hits + R"("]}, {"key": 2, "value": [")" +
                             commons + R"("]}, {"key": 3, "value": [")" + specials + R"("]})";
        // Without previous hits the key is left out altogether; writing it anyway would list an
        // empty path as a card pool.
        if (!previousHits.empty()) byType += R"(, {"key": 1, "value": [")" + previousHits + R"("]})";
        byType += "]}";
        Write("ScriptableData/Pools/" + name, R"({"type": "PackPool", "packsAmount": )" + std::to_string(packs) +
                                                  R"(, "requiredHitsToUnlock": 3,
              "cardPoolsByType": )" + byType + R"(, "progressionPack": "ScriptableData/Packs/)" +
                                                  name + R"(Progression", "superPack":
              "ScriptableData/Packs/)" + name + R"(Super", "shopPack": "ScriptableData/Packs/)" +
                                                  name + R"(Shop"})");
        // Captures the pool name, so the file name and guid written here agree with the references
        // in the pool above. The rates are ready-made list entries, already separated by commas.
        const auto pack = [&](const std::string& kind, const std::string& variant, int amount,
                              const std::string& rates) {
            Write("ScriptableData/Packs/" + name + kind,
                  R"({"type": "CardPackData", "guid": "pack-)" + name + kind + R"(", "cardsAmount": )" +
                      std::to_string(amount) + R"(, "variant": {"type": ")" + variant +
                      R"("}, "extraCardsDropRates": {"_list": [)" + rates + "]}}");
        };
        // Stops right after "value": so that each use completes it with its own rate and closing
        // brace, as in money + "30}".
        const std::string money = R"({"key": "ScriptableData/ExtraCards/Money5", "value": )";
        // The two rates add up to 30 + 20 = 50, while those of the super pack below add up to 100.
        pack("Progression", "ProgressionPackVariant", 3,
             money + R"(30}, {"key": "ScriptableData/ExtraCards/Ticket1", "value": 20})");
        pack("Super", "SuperPackVariant", 5,
             R"({"key": "ScriptableData/ExtraCards/Gem20", "value": 50}, )" + money + "50}");
        pack("Shop", "ShopPackVariant", 3, money + "30}");
    }

    void WriteCatalogue() {
        Write("ScriptableData/Global Data", R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/Meadow",
            "ScriptableData/Sets/Dunes"], "promoCardRarity": "ScriptableData/Rarities/Promo",
            "commonCardRarity": "ScriptableData/Rarities/Common"})");
        const std::pair<const char*, int> rarities[] = {{"Common", 0}, {"Rare", 2}, {"Promo", 9}};
        for (const auto& [name, index] : rarities)
            Write(std::string("ScriptableData/Rarities/") + name,
                  std::string(R"({"type": "CardRarityData", "displayName": ")") + name + R"(", "index": )" +
                      std::to_string(index) + "}");
        // No loading happens while the catalogue is being written, so files may name others that
        // come later, as E1 and H1 name each other.
        for (const char* name : {"C1", "C2", "C3", "C4", "C5", "C6", "S1", "S2", "P1", "D2", "D3"})
            WriteCard(name, "Common");
        for (const char* name : {"H2", "H3", "D1"}) WriteCard(name, "Rare");
        WriteCard("E1", "Rare", R"(, "previousEvolutionCard": "ScriptableData/Cards/H1")");
        // The first tier only adds power; the second also evolves the card, and E1's
        // previousEvolutionCard is the matching link back.
        WriteCard("H1", "Rare", R"(, "upgradeTiers": [{"realPowerIncrement": 5},
            {"realPowerIncrement": 5, "evolve": true, "evolutionCard": "ScriptableData/Cards/E1"}])");
        WriteCard("Promo1", "Promo");
        const std::string cards = "ScriptableData/Cards/";
        // The order of this list gives the card numbers in the class comment: C1 is 1, H1 is 7, P1
        // is 12 and E1 is 13. A card inserted in the middle would shift those after it. Promo1
        // stands in promoCards and so has no place in this numbering.
        Write(
            "ScriptableData/Sets/Meadow",
            R"({"type": "CardSet", "cards": )" +
                List({cards + "C1", cards + "C2", cards + "C3", cards + "C4", cards + "C5", cards + "C6", cards + "H1",
                      cards + "H2", cards + "H3", cards + "S1", cards + "S2", cards + "P1", cards + "E1"}) +
                R"(, "promoCards": [")" + cards +
                R"(Promo1"], "gadgets": ["ScriptableData/Gadgets/G1"], "packPools": ["ScriptableData/Pools/M1",
                  "ScriptableData/Pools/M2"]})");
        Write("ScriptableData/Sets/Dunes", R"({"type": "CardSet", "cards": )" +
                                               List({cards + "D1", cards + "D2", cards + "D3"}) +
                                               R"(, "packPools": ["ScriptableData/Pools/D1"]})");
        // Joins entries as List does, but takes bare card names and puts the card folder in front
        // of each.
        const auto pool = [&](const char* name, std::initializer_list<std::string> members) {
            std::string list = "[";
            for (const std::string& member : members) list += (list.size() > 1 ? ", \"" : "\"") + cards + member + "\"";
            Write(std::string("ScriptableData/CardPools/") + name, R"({"type": "CardPool", "cards": )" + list + "]}");
        };
        pool("Hits", {"H1", "H2", "H3"});
        pool("Commons", {"C1", "C2", "C3", "C4", "C5", "C6"});
        pool("Specials", {"S1", "S2"});
        pool("PreviousHits", {"P1"});
        pool("DunesHits", {"D1"});
        pool("DunesCommons", {"D2", "D3"});
        const std::string pools = "ScriptableData/CardPools/";
        // The empty argument leaves M1 without previous hits, which is what sets it apart from M2,
        // besides 20 packs against 22.
        WritePool("M1", pools + "Hits", pools + "Commons", pools + "Specials", "", 20);
        WritePool("M2", pools + "Hits", pools + "Commons", pools + "Specials", pools + "PreviousHits", 22);
        // D1 shares the specials S1 and S2 with Meadow's pools, although the card list of Dunes
        // holds only D1 to D3.
        WritePool("D1", pools + "DunesHits", pools + "DunesCommons", pools + "Specials", "", 20);
        const std::string currencies = "ScriptableData/Currencies/";
        Write(currencies + "Money", R"({"type": "Money"})");
        Write(currencies + "Ticket", R"({"type": "Ticket"})");
        Write(currencies + "Gem", R"({"type": "Gem"})");
        // Ties an amount to a currency file, so Money5 is 5 of Money. The file names must match
        // the keys in the packs' drop rates.
        const auto extra = [&](const char* name, const char* currency, int amount) {
            Write(std::string("ScriptableData/ExtraCards/") + name,
                  R"({"type": "CurrencyECData", "guid": "extra-)" + std::string(name) + R"(", "currency": ")" +
                      currencies + currency + R"(", "amount": )" + std::to_string(amount) + "}");
        };
        Write("ScriptableData/Gadgets/G1", R"({"type": "GadgetData", "guid": "gadget-G1"})");
        // C1 is also among M1's commons, so the same card can come from the box directly or from
        // the pack inside it.
        Write("ScriptableData/PromoBoxes/Box1",
              R"({"type": "PromoBoxData", "guid": "box-Box1", "displayName": "Box One",
              "cardPacks": ["ScriptableData/Packs/M1Progression"], "singleCards": [")" +
                  cards + R"(Promo1", ")" + cards + R"(C1"], "gadget": "ScriptableData/Gadgets/G1"})");
        extra("Money5", "Money", 5);
        extra("Ticket1", "Ticket", 1);
        extra("Gem20", "Gem", 20);
    }
};
