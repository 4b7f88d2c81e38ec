/*
 * Tests CheckContent from both sides: the shipped assets must give no fault, and each row of a
 * table of breakages must give the fault it predicts. A row's function edits a fresh copy of the
 * assets, CheckContent reads that copy from its root, and the test looks through the returned
 * faults for the row's file and text. The game's types have to be registered before any check.
 * Resources are shared by the whole process, so they are cleared after each test, before another
 * root is read.
 */
#include "app/content_check/content_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/data/resources.h"
#include "support/paths.h"

namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

// The static local is initialised on the first call only, so the types are registered once in the
// process, however many tests ask. The comma expression is there to give the void call a value to
// store. Both the plain test and the parameterised suite call this, so either can be run alone
// with a filter.
void RegisterTypesOnce() {
    static const bool registered = (RegisterGameTypes(), true);
    (void)registered;
}

/// A copy of the shipped content that a test may break: the authored files, string tables and shaders are copied,
/// the baked pictures and sounds linked.
class ContentCopy {
public:
    // Works only in an empty folder, since creating the links fails when the names exist. Any
    // filesystem error throws, which fails the test before a check is run on half a copy.
    ContentCopy() {
        for (const char* folder : {"ScriptableData", "l10n", "shaders", "PVP"})
            fs::copy(BakedAssetsPath() / folder, Root() / folder, fs::copy_options::recursive);
        // These two are links to the baked folders themselves. A row must not edit a file below
        // them, because the write would go through the link into the shared assets; to take a
        // picture away, replace the links as HideUnlockFrames does.
        for (const char* folder : {"images", "sounds"})
            fs::create_directory_symlink(BakedAssetsPath() / folder, Root() / folder);
    }

    const fs::path& Root() const { return _folder.Path(); }

    /// Changes one file (a path below the assets folder, with its extension) in place.
    void Edit(const std::string& file, const std::function<void(ordered_json&)>& change) const {
        // The input stream is a temporary that closes at the end of this statement, before the
        // same file is opened for writing below. The ordered type keeps the keys in their authored
        // order. A wrong path gives an empty stream, so the parse throws instead of a new file
        // being made.
        ordered_json json = ordered_json::parse(std::ifstream(Root() / file));
        change(json);
        std::ofstream(Root() / file) << json.dump(2);
    }

    // Fails if the target already exists. The copy keeps the guid of its source, so a row that
    // wants another fault than a duplicate guid has to change it afterwards.
    void Copy(const std::string& from, const std::string& to) const { fs::copy_file(Root() / from, Root() / to); }
    /// Takes one game's unlock frames away, the other pictures still linked.
    void HideUnlockFrames(const std::string& game) const {
        // Removing a symbolic link takes away the link and leaves its target, so the baked
        // pictures stay. A real folder then takes its place, because single entries can't be left
        // out of a folder that is linked as a whole.
        fs::remove(Root() / "images");
        fs::create_directory(Root() / "images");
        for (const auto& entry : fs::directory_iterator(BakedAssetsPath() / "images"))
            if (entry.path().filename() != "minigame_gif")
                fs::create_directory_symlink(entry.path(), Root() / "images" / entry.path().filename());
        // The same step one level down: this folder becomes real and gets a link for each game's
        // frames but the one to hide. With `game` "JigsawGameState", its folder is simply absent
        // and the rest resolve as before.
        fs::create_directory(Root() / "images/minigame_gif");
        for (const auto& entry : fs::directory_iterator(BakedAssetsPath() / "images/minigame_gif"))
            if (entry.path().filename() != game)
                fs::create_directory_symlink(entry.path(), Root() / "images/minigame_gif" / entry.path().filename());
    }

private:
    TempFolder _folder;
};

// One row of the table: a way to break the content and the fault that must come of it. The strings
// are plain pointers, so they have to be literals or otherwise outlive the tests.
struct Breakage {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest asks.
    const char* name;
    /// The file the fault must name, and a text its field, value or allowance must hold.
    const char* file;
    // Compared as a plain substring, with case and punctuation. Rewording a message in the checker
    // therefore means changing the rows that quote it.
    const char* mention;
    // Takes the copy as const, since the edits change files on disk and not the object.
    std::function<void(const ContentCopy&)> breakIt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Breakage. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.name; }

// The set is the part of the id before its first hyphen: "brightwood-002" gives
// "ScriptableData/Cards/brightwood/brightwood-002.json", and "brightwood-p01" lands in the same
// folder. An id without a hyphen would be taken whole as the set.
std::string Cards(const char* id) {
    const std::string set = std::string(id).substr(0, std::string(id).find('-'));
    return "ScriptableData/Cards/" + set + "/" + id + ".json";
}

// The same path without the extension, which is how one authored object refers to another. Use
// Cards to open the file and Ref for a value written into JSON.
std::string Ref(const char* id) {
    const std::string set = std::string(id).substr(0, std::string(id).find('-'));
    return "ScriptableData/Cards/" + set + "/" + id;
}

std::string Ascension() { return "ScriptableData/Design/AscensionSettings.json"; }

// Drops the elements of a JSON array that match.
void EraseWhere(ordered_json& array, const std::function<bool(const ordered_json&)>& match) {
    // Builds a new array and then replaces the old one, so nothing is erased while it is being
    // walked, and the order of the rest is kept. If nothing matches, the content stays whole, and
    // the row fails for want of its fault.
    ordered_json kept = ordered_json::array();
    for (const auto& element : array)
        if (!match(element)) kept.push_back(element);
    array = kept;
}

// Entry `key` of a dictionary authored as {"_list": [{"key", "value"}]}.
ordered_json& Entry(ordered_json& dictionary, const ordered_json& key) {
    // The pairs are searched in order and the first match is returned by reference, so assigning
    // to the result changes the document. Keys are compared as JSON values: the number 1 finds a
    // key 1 but not "1".
    for (auto& entry : dictionary["_list"])
        if (entry["key"] == key) return entry["value"];
    // A misspelt key ends the test here. Plain indexing would add a new entry instead and leave
    // the intended one unbroken.
    throw std::out_of_range("no such key");
}

// Each row gets a copy of its own, so the rows don't build on one another and their order has no
// meaning. An edit may cause more faults than the one named, since the test asks only that the
// named one is among them. The file named is where the fault is reported, which is often not the
// file that was edited.
const Breakage Breakages[] = {
    {"DuplicateGuid", "brightwood-039.json", "a guid no other object has",
     [](const ContentCopy& c) {
         // The edit is made to brightwood-002, but the fault is wanted on brightwood-039, the
         // other holder of the guid.
         c.Edit(Cards("brightwood-002"), [](ordered_json& j) { j["guid"] = "7988300a0e505bcebb6a0ef1777216e4"; });
     }},
    {"SetLeftOutOfTheRoot", "Global Data.json", "every set",
     [](const ContentCopy& c) {
         // Only the root's reference goes. The set's own file stays, so the set can still be found
         // but is no longer listed.
         c.Edit("ScriptableData/Global Data.json", [](ordered_json& j) { j["sets"].erase(1); });
     }},
    {"SecondMoney", "Currencies", "exactly one",
     [](const ContentCopy& c) {
         c.Copy("ScriptableData/Currencies/Money.json", "ScriptableData/Currencies/Coins.json");
         // A guid of its own, so that the copy stands as a second Money and not merely as a
         // duplicate guid. The rows that copy a pack do the same.
         c.Edit("ScriptableData/Currencies/Coins.json",
                [](ordered_json& j) { j["guid"] = "00000000000000000000000000000001"; });
     }},
    {"CardInTwoSets", "brightwood-001.json", "exactly once",
     [](const ContentCopy& c) {
         // The card also stays in its own set, which makes two. The fault is wanted on the card,
         // not on the set that was edited.
         c.Edit("ScriptableData/Sets/Tidecrest.json",
                [](ordered_json& j) { j["cards"].push_back(Ref("brightwood-001")); });
     }},
    {"CardNoPoolDeals", "brightwood-002.json", "a way to have it",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/CardPools/moss-hollow-commons.json", [](ordered_json& j) {
             // The element is a reference string, so it is compared with the path without its
             // extension. The card stays in its set and loses its place in this pool.
             EraseWhere(j["cards"], [](const ordered_json& card) { return card == Ref("brightwood-002"); });
         });
     }},
    {"MaterialOfAnUnknownVariant", "Rare.json", "a variant that card.frag defines",
     [](const ContentCopy& c) {
         // The value keeps the shape "card:VARIANT", so what fails is the look-up of the variant
         // and not the reading of the field.
         c.Edit("ScriptableData/Rarities/Rare.json", [](ordered_json& j) { j["shinyMaterial"] = "card:GLITTER"; });
     }},
    {"PromoCardInAPack", "brightwood-p01.json", "Promo cards only from promo boxes",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/CardPools/moss-hollow-commons.json",
                [](ordered_json& j) { j["cards"].push_back(Ref("brightwood-p01")); });
     }},
    {"AvailabilityDisagrees", "brightwood-001.json", "packsAvailability",
     [](const ContentCopy& c) {
         // The card's own list loses its first entry while the pools are left as they were, so the
         // two no longer tell the same story.
         c.Edit(Cards("brightwood-001"), [](ordered_json& j) { j["packsAvailability"].erase(0); });
     }},
    {"TooFewOfAColour", "Sets/Tidecrest.json", "colour category 5",
     [](const ContentCopy& c) {
         // Eight cards move to category 0 while the fault is wanted for category 5: what counts is
         // the category they leave, not the one they join.
         for (const char* id : {"tidecrest-014", "tidecrest-017", "tidecrest-018", "tidecrest-024", "tidecrest-034",
                                "tidecrest-035", "tidecrest-036", "tidecrest-049"})
             c.Edit(Cards(id), [](ordered_json& j) { j["colorCategory"] = 0; });
     }},
    {"HitOfTwoPools", "cinder-path.json", "hits no other pool has",
     [](const ContentCopy& c) {
         // The card is added to a list of cards, but the fault is wanted on cinder-path.json. The
         // text "cinder-path.json" doesn't occur in "cinder-path-hits.json", so a fault on the
         // edited file would not pass for it.
         c.Edit("ScriptableData/CardPools/cinder-path-hits.json",
                [](ordered_json& j) { j["cards"].push_back(Ref("brightwood-025")); });
     }},
    {"TooFewSpecials", "moss-hollow.json", "Special",
     [](const ContentCopy& c) {
         // Keeps the first card alone, so the list is short but not empty.
         c.Edit("ScriptableData/CardPools/moss-hollow-specials.json",
                [](ordered_json& j) { j["cards"] = ordered_json::array({j["cards"][0]}); });
     }},
    {"PreviousHitsForgotten", "dewdrop-pond.json", "PreviousHit",
     [](const ContentCopy& c) {
         // The key is the number 1, as authored; the string "1" would find nothing and throw. One
         // card pool is taken out of the entry, and the entry itself stays.
         c.Edit("ScriptableData/PackPools/dewdrop-pond.json",
                [](ordered_json& j) { Entry(j["cardPoolsByType"], 1).erase(0); });
     }},
    {"PoolOfNineteenPacks", "storm-pier.json", "packsAmount",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/PackPools/storm-pier.json", [](ordered_json& j) { j["packsAmount"] = 19; });
     }},
    {"PackOfNoPool", "Packs/stray.json", "one of some pool's three packs",
     [](const ContentCopy& c) {
         // The copy has a name that no pack pool refers to, so it loads as a complete pack that
         // nothing offers.
         c.Copy("ScriptableData/Packs/moss-hollow-shop.json", "ScriptableData/Packs/stray.json");
         c.Edit("ScriptableData/Packs/stray.json",
                [](ordered_json& j) { j["guid"] = "00000000000000000000000000000002"; });
     }},
    {"SmallSuperPack", "comet-field-super.json", "at least 4",
     [](const ContentCopy& c) {
         // One below the least that is allowed, so the row also holds the limit of 4 in place.
         c.Edit("ScriptableData/Packs/comet-field-super.json", [](ordered_json& j) { j["cardsAmount"] = 3; });
     }},
    {"SuperPackWithoutGems", "aurora-peak-super.json", "Gem extra card",
     [](const ContentCopy& c) {
         // The list is emptied and not erased, so the dictionary keeps its authored form and the
         // missing Gem is what is left to find.
         c.Edit("ScriptableData/Packs/aurora-peak-super.json",
                [](ordered_json& j) { j["extraCardsDropRates"]["_list"] = ordered_json::array(); });
     }},
    {"NoTicketAfterTheWheel", "cinder-path-progression.json", "Ticket extra card",
     [](const ContentCopy& c) {
         // Only the Ticket1 entry is dropped; other extra cards keep their rates.
         c.Edit("ScriptableData/Packs/cinder-path-progression.json", [](ordered_json& j) {
             EraseWhere(j["extraCardsDropRates"]["_list"],
                        [](const ordered_json& e) { return e["key"] == "ScriptableData/ExtraCards/Ticket1"; });
         });
     }},
    {"OddsShownWrong", "moss-hollow-progression.json", "dropChance",
     [](const ContentCopy& c) {
         // Changes the chance shown to the player and leaves the card rates alone, so the fault
         // can only come from comparing the two.
         c.Edit("ScriptableData/Packs/moss-hollow-progression.json",
                [](ordered_json& j) { Entry(j["dropInfos"], "ScriptableData/Rarities/Rare")["dropChance"] = 60; });
     }},
    {"DearFirstPack", "moss-hollow-progression.json", "opening Money",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Packs/moss-hollow-progression.json", [](ordered_json& j) { j["price"] = 60; });
     }},
    {"SharedGadget", "PromoBoxes/cinder-path.json", "gadget of its own",
     [](const ContentCopy& c) {
         // The gadget now belongs to two boxes. The fault is wanted on cinder-path, the box that
         // borrows it, and not on moss-hollow.
         c.Edit("ScriptableData/PromoBoxes/cinder-path.json",
                [](ordered_json& j) { j["gadget"] = "ScriptableData/Gadgets/moss-hollow-gadget"; });
     }},
    {"OverfullPromoBox", "PromoBoxes/moss-hollow.json", "card slots",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/PromoBoxes/moss-hollow.json", [](ordered_json& j) {
             for (const char* id : {"brightwood-p03", "brightwood-p04"}) j["singleCards"].push_back(Ref(id));
         });
     }},
    {"TiersOnACommon", "brightwood-003.json", "tiers on hit cards only",
     [](const ContentCopy& c) {
         // The braces nest as array, object and pair: the result is a list of one tier,
         // `[{"realPowerIncrement": 2}]`. With one pair of braces fewer it would be a bare object.
         c.Edit(Cards("brightwood-003"), [](ordered_json& j) { j["upgradeTiers"] = {{{"realPowerIncrement", 2}}}; });
     }},
    {"EvolvingFirstTier", "brightwood-026.json", "last tier only",
     [](const ContentCopy& c) {
         c.Edit(Cards("brightwood-026"), [](ordered_json& j) {
             // The first tier gets both the flag and a card to evolve into, so the evolution is
             // complete and only its place before the last tier is wrong.
             j["upgradeTiers"][0]["evolve"] = true;
             j["upgradeTiers"][0]["evolutionCard"] = Ref("brightwood-053");
         });
     }},
    {"EvolvedWithoutItsStage", "brightwood-053.json", "previousEvolutionCard",
     [](const ContentCopy& c) {
         c.Edit(Cards("brightwood-053"), [](ordered_json& j) { j.erase("previousEvolutionCard"); });
     }},
    {"EvolutionLoop", "brightwood-059.json", "a chain that ends",
     [](const ContentCopy& c) {
         // The new tier leads back to brightwood-047, so following evolutionCard from card to card
         // comes round again instead of ending. A checker that walked the chain without
         // remembering its steps would hang on this row.
         c.Edit(Cards("brightwood-059"), [](ordered_json& j) {
             j["upgradeTiers"] = {
                 {{"realPowerIncrement", 2}, {"evolve", true}, {"evolutionCard", Ref("brightwood-047")}}};
         });
     }},
    {"EvolvedCardInAPool", "brightwood-054.json", "evolved cards in no pool",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/CardPools/moss-hollow-hits.json",
                [](ordered_json& j) { j["cards"].push_back(Ref("brightwood-054")); });
     }},
    {"LevelsFallBack", "Player Level Progression.json", "after the previous row",
     [](const ContentCopy& c) {
         // Index 3 is the fourth row. Pack 2 doesn't come after the pack of the row before it, and
         // levels have to move forward through the packs.
         c.Edit("ScriptableData/Player Level Progression.json",
                [](ordered_json& j) { j["levels"][3]["packId"]["packIndex"] = 2; });
     }},
    {"LevelPastThePool", "Player Level Progression.json", "below the pool's packsAmount",
     [](const ContentCopy& c) {
         // Pack indexes start at 0, so an index equal to packsAmount is already one too many: a
         // pool of 45 packs ends at 44.
         c.Edit("ScriptableData/Player Level Progression.json",
                [](ordered_json& j) { j["levels"][7]["packId"]["packIndex"] = 45; });
     }},
    {"LevelCheaperThanItsPacks", "Player Level Progression.json", "one a pack",
     [](const ContentCopy& c) {
         // The level would be reached with fewer points than the packs up to it bring at one a
         // pack.
         c.Edit("ScriptableData/Player Level Progression.json",
                [](ordered_json& j) { j["levels"][5]["experienceToLevelUp"] = 3; });
     }},
    {"NoTerminalRow", "Player Level Progression.json", "the terminal row",
     [](const ContentCopy& c) {
         // The JSON library has no call to drop the last element, so it is erased by index. On an
         // empty list the index would wrap round and the erase would throw.
         c.Edit("ScriptableData/Player Level Progression.json",
                [](ordered_json& j) { j["levels"].erase(j["levels"].size() - 1); });
     }},
    {"DullShiny", "brightwood-061.json", "the foil doesn't show",
     [](const ContentCopy& c) { c.Edit(Cards("brightwood-061"), [](ordered_json& j) { j["shinyValue1"] = -0.2; }); }},
    {"FlatParallaxCard", "tidecrest-047.json", "parallax3DSprite",
     [](const ContentCopy& c) {
         c.Edit(Cards("tidecrest-047"), [](ordered_json& j) { j.erase("parallax3DSprite"); });
     }},
    {"AbilityWithoutMultiplier", "Abilities/Lullaby.json", "above 0",
     [](const ContentCopy& c) {
         // Zero is the limit itself and is not allowed, as the rule says above 0.
         c.Edit("ScriptableData/Abilities/Lullaby.json", [](ordered_json& j) { j["cardPowerValueMultiplier"] = 0; });
     }},
    {"PowerlessCard", "starfall-010.json", "pure power of at least 1",
     [](const ContentCopy& c) { c.Edit(Cards("starfall-010"), [](ordered_json& j) { j["baseRealPower"] = 1; }); }},
    {"AbilityTooKeen", "Abilities/Blaze Dash.json", "-2 to 2",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Abilities/Blaze Dash.json", [](ordered_json& j) { j["aggressivity"] = 5; });
     }},
    {"ExtraBehaviourThatAttacks", "Abilities/Lullaby.json", "not an attack",
     [](const ContentCopy& c) {
         // Replaces the whole behaviour with an object that holds only a type, dropping the old
         // fields with it. The type is a real behaviour of the wrong kind, not an unknown name.
         c.Edit("ScriptableData/Abilities/Lullaby.json",
                [](ordered_json& j) { j["extraBehaviour"] = {{"type", "MeleeAttackBehaviour"}}; });
     }},
    {"VolleyWithoutSelector", "Abilities/Seed Volley.json", "a selector",
     [](const ContentCopy& c) {
         // Only the selector goes; the type and the other fields of the behaviour stay.
         c.Edit("ScriptableData/Abilities/Seed Volley.json",
                [](ordered_json& j) { j["extraBehaviour"].erase("targetSelector"); });
     }},
    {"EffectOfNoTemplate", "Pools/Battle/LeafBolt.json", "registered effect template",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Pools/Battle/LeafBolt.json", [](ordered_json& j) { j["prefab"] = "Leaf"; });
     }},
    {"HealOfMoreThanAll", "Abilities/Tidal Hug.json", "up to 1",
     [](const ContentCopy& c) {
         // The value is a share and not a number of hundredths: 1 heals everything, and 2 would be
         // twice that.
         c.Edit("ScriptableData/Abilities/Tidal Hug.json",
                [](ordered_json& j) { j["extraBehaviour"]["healPowerPercent"] = 2; });
     }},
    {"SureDodge", "Abilities/Night Veil.json", "0 to 98",
     [](const ContentCopy& c) {
         // One above the highest chance allowed, so the row also pins the limit of 98.
         c.Edit("ScriptableData/Abilities/Night Veil.json",
                [](ordered_json& j) { j["damageModifier"]["dodgeChance"] = 99; });
     }},
    {"NoAbilityPoisons", "Abilities", "PoisonBehaviour",
     [](const ContentCopy& c) {
         // The rule is about the abilities together, so the fault is wanted on the folder and not
         // on Bramble Wall, the file that loses its behaviour. The text "Abilities" would match a
         // file below that folder too.
         c.Edit("ScriptableData/Abilities/Bramble Wall.json", [](ordered_json& j) { j.erase("extraBehaviour"); });
     }},
    {"CardWithoutAbility", "starfall-011.json", "an ability",
     [](const ContentCopy& c) { c.Edit(Cards("starfall-011"), [](ordered_json& j) { j.erase("ability"); }); }},
    {"MissingPicture", "tidecrest-004.json", "cardSpriteReference",
     [](const ContentCopy& c) {
         // The path is well formed but leads to no picture, so the check has to look on disk.
         c.Edit(Cards("tidecrest-004"),
                [](ordered_json& j) { j["cardSpriteReference"] = "images/cards/tidecrest/nobody"; });
     }},
    {"MissingSound", "Audio/Coin.json", "a sound baked",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Audio/Coin.json", [](ordered_json& j) { j["audioClip"] = "sounds/none"; });
     }},
    {"StringMissingInSpanish", "Sets/Starfall.json", "l10n/es/Catalogue.json",
     [](const ContentCopy& c) { c.Edit("l10n/es/Catalogue.json", [](ordered_json& j) { j.erase("set-starfall"); }); }},
    {"EntryOnlyInEnglish", "l10n/es/Catalogue.json", "every entry that l10n/en/Catalogue.json has",
     [](const ContentCopy& c) {
         // The same gap as in the row above, wanted here on the Spanish table itself, where that
         // row wants it on the object that uses the string.
         c.Edit("l10n/es/Catalogue.json", [](ordered_json& j) { j.erase("card-brightwood-017"); });
     }},
    {"PromoBoxNameInNoTable", "PromoBoxes/moss-hollow.json", "Catalogue/box-moss-hollow",
     [](const ContentCopy& c) {
         // Both languages lose the entry. With one left, the tables would merely disagree, which
         // is the case of the rows above.
         for (const char* language : {"en", "es"})
             c.Edit(std::string("l10n/") + language + "/Catalogue.json",
                    [](ordered_json& j) { j.erase("box-moss-hollow"); });
     }},
    {"RarityNameInNoTable", "Rarities/Rare.json", "Catalogue/rarity-rare",
     [](const ContentCopy& c) {
         for (const char* language : {"en", "es"})
             c.Edit(std::string("l10n/") + language + "/Catalogue.json",
                    [](ordered_json& j) { j.erase("rarity-rare"); });
     }},
    {"UnknownKey", "tidecrest-009.json", "only the fields of its class",
     [](const ContentCopy& c) { c.Edit(Cards("tidecrest-009"), [](ordered_json& j) { j["colour"] = "blue"; }); }},
    {"MemoryRowWithoutALayout", "MemorySettings.json", "a size that a layout of memory has",
     [](const ContentCopy& c) {
         // Index 11 is the twelfth row. The number itself is plausible; what it lacks is a layout
         // with room for 13 couples.
         c.Edit("ScriptableData/Design/MiniGames/MemorySettings.json",
                [](ordered_json& j) { j["levelsSettings"][11]["numberOfCouples"] = 13; });
     }},
    {"MemoryLayoutTooWide", "MemoryPatterns/grid-4x2.json", "at most 4 wide",
     [](const ContentCopy& c) {
         // A card takes two cells, so four side by side span 6 cells from the first to the last.
         // Moving one card out to 10 stretches the layout beyond that.
         c.Edit("ScriptableData/Design/MiniGames/MemoryPatterns/grid-4x2.json",
                [](ordered_json& j) { j["gridData"]["positions"][0]["x"] = 10; });
     }},
    {"MemoryCardsOnOneAnother", "MemoryPatterns/grid-3x2.json", "cards two cells apart",
     [](const ContentCopy& c) {
         // With two cells to a card, a shift of a single cell leaves it half over its neighbour.
         c.Edit("ScriptableData/Design/MiniGames/MemoryPatterns/grid-3x2.json",
                [](ordered_json& j) { j["gridData"]["positions"][1]["x"] = 1; });
     }},
    {"SortRowBeyondItsStacks", "SortSettings.json", "at most 15 a stack",
     [](const ContentCopy& c) {
         // The number of cards stays as it was, so fewer stacks mean more cards in each, past the
         // 15 allowed.
         c.Edit("ScriptableData/Design/MiniGames/SortSettings.json",
                [](ordered_json& j) { j["challengeLevelsSettings"][0]["numberOfStacks"] = 2; });
     }},
    {"SortRowWiderThanTheScreen", "SortSettings.json", "2 to 9 stacks",
     [](const ContentCopy& c) {
         // Twelve stacks are three more than the widest row allowed.
         c.Edit("ScriptableData/Design/MiniGames/SortSettings.json",
                [](ordered_json& j) { j["levelsSettings"][12]["numberOfStacks"] = 12; });
     }},
    {"SortRowFewerCards", "SortSettings.json", "no fewer cards than the row before",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Design/MiniGames/SortSettings.json", [](ordered_json& j) {
             // The two fields are changed together because the cards of a row are their product: 3
             // cards by 2 stacks make 6, fewer than the row before has. Each number alone can look
             // harmless.
             j["levelsSettings"][3]["cardsPerStack"] = 3;
             j["levelsSettings"][3]["numberOfCardStacks"] = 2;
         });
     }},
    {"MahjongRowWithoutAHeap", "MahjongSettings.json", "a size that a layered heap of mahjong has",
     [](const ContentCopy& c) {
         // The row asks for 14 couples, which is 28 cards, and no heap has that size.
         c.Edit("ScriptableData/Design/MiniGames/MahjongSettings.json",
                [](ordered_json& j) { j["levelsSettings"][11]["numberOfCouples"] = 14; });
     }},
    {"MahjongHeapNoDealFills", "MahjongPatterns/heap-2x2-corners.json", "a heap every deal places whole",
     [](const ContentCopy& c) {
         // Both upper cards straddle the ground's four, so no deal finds three free cards to begin with.
         c.Edit("ScriptableData/Design/MiniGames/MahjongPatterns/heap-2x2-corners.json", [](ordered_json& j) {
             // Here `y` is the layer and `x` and `z` the place on it. The two cards lie at z 1 and
             // z 3, two cells apart, so they don't overlap each other and both rest on the ground
             // layer.
             j["gridData"]["positions"][4] = {{"x", 1}, {"y", 1}, {"z", 1}};
             j["gridData"]["positions"][5] = {{"x", 1}, {"y", 1}, {"z", 3}};
         });
     }},
    {"MahjongCardInTheAir", "MahjongPatterns/heap-arch-3-2.json", "a card on the layer below",
     [](const ContentCopy& c) {
         // The card keeps its layer and slides along `z` until nothing is beneath it.
         c.Edit("ScriptableData/Design/MiniGames/MahjongPatterns/heap-arch-3-2.json",
                [](ordered_json& j) { j["gridData"]["positions"][5]["z"] = 6; });
     }},
    {"MahjongHeapTooTall", "MahjongPatterns/heap-pyramid-3-2-1.json", "at most 4 layers",
     [](const ContentCopy& c) {
         // Layers count from 0, so four of them are 0 to 3, and 5 is above the top one.
         c.Edit("ScriptableData/Design/MiniGames/MahjongPatterns/heap-pyramid-3-2-1.json",
                [](ordered_json& j) { j["gridData"]["positions"][5]["y"] = 5; });
     }},
    {"CardJamRowThatJams", "CardJamSettings.json", "every one of 120 deals sensible play clears",
     [](const ContentCopy& c) {
         // This rule can't be read off the numbers: the checker plays deals of the row, and a
         // single one that jams is a fault. Fewer slots leave less room for cards that wait for
         // their match.
         c.Edit("ScriptableData/Design/MiniGames/CardJamSettings.json",
                [](ordered_json& j) { j["levelsSettings"][12]["slotsAmount"] = 3; });
     }},
    {"CardJamCardsOverlap", "CardJamSettings.json", "without overlapping",
     [](const ContentCopy& c) {
         // The cards keep their size and only the distance between them shrinks.
         c.Edit("ScriptableData/Design/MiniGames/CardJamSettings.json",
                [](ordered_json& j) { j["challengeLevelsSettings"][1]["spacing"]["z"] = 4.5; });
     }},
    {"CardJamRowEasier", "CardJamSettings.json", "no fewer triples than the row before",
     [](const ContentCopy& c) {
         // The field speaks of couples, but the rule counts triples, so 4 here means 12 cards.
         c.Edit("ScriptableData/Design/MiniGames/CardJamSettings.json",
                [](ordered_json& j) { j["levelsSettings"][6]["couplesAmount"] = 4; });
     }},
    {"CardJamColumnTooDeep", "CardJamSettings.json", "at most 6 cards a column",
     [](const ContentCopy& c) {
         // The cards stay the same in number and share fewer columns, so each column gets deeper
         // than 6.
         c.Edit("ScriptableData/Design/MiniGames/CardJamSettings.json",
                [](ordered_json& j) { j["levelsSettings"][12]["columnsAmount"] = 3; });
     }},
    {"FindFakeCopiesOverlap", "FindFakeSettings.json", "copies of a row lie side by side",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Design/MiniGames/FindFakeSettings.json", [](ordered_json& j) { j["scanSpacing"] = 3; });
     }},
    {"FindFakeTooManyCopies", "FindFakeSettings.json", "a fake among 2 to 4 copies",
     [](const ContentCopy& c) {
         // The field counts the copies beside the first card: 4 duplicates make 5 cards in a row,
         // one above the limit of 4.
         c.Edit("ScriptableData/Design/MiniGames/FindFakeSettings.json",
                [](ordered_json& j) { j["challengeLevelsSettings"][0]["duplicates"] = 4; });
     }},
    {"FindFakeRowEasier", "FindFakeSettings.json", "no fewer cards or copies than the row before",
     [](const ContentCopy& c) {
         // One duplicate makes 2 copies, which is within 2 to 4. The row is caught only by
         // comparison with the one before it.
         c.Edit("ScriptableData/Design/MiniGames/FindFakeSettings.json",
                [](ordered_json& j) { j["levelsSettings"][5]["duplicates"] = 1; });
     }},
    {"TypeBattleTypeBeatsNoneOfItsRun", "BattleSettings.json", "a type that beats another of the first 4",
     [](const ContentCopy& c) {
         // Spark beats Leaf and Shade, neither of which is among the first four.
         c.Edit("ScriptableData/Design/MiniGames/BattleSettings.json", [](ordered_json& j) {
             j["desiredTypesProgression"] = {"ScriptableData/BattleTypes/Ember", "ScriptableData/BattleTypes/Tide",
                                             "ScriptableData/BattleTypes/Frost", "ScriptableData/BattleTypes/Spark",
                                             "ScriptableData/BattleTypes/Leaf",  "ScriptableData/BattleTypes/Shade"};
         });
     }},
    {"TypeBattleHandTooBig", "BattleSettings.json", "2 to 6 cards a hand",
     [](const ContentCopy& c) {
         // One card above the largest hand.
         c.Edit("ScriptableData/Design/MiniGames/BattleSettings.json",
                [](ordered_json& j) { j["challengeLevelsSettings"][2]["numberOfCards"] = 7; });
     }},
    {"JigsawRowOfMoreCardsThanColours", "JigsawSettings.json", "levelsSettings/12",
     [](const ContentCopy& c) {
         // The text looked for is the place of the row, written with slashes and counted from 0,
         // and not the wording of the rule.
         c.Edit("ScriptableData/Design/MiniGames/JigsawSettings.json",
                [](ordered_json& j) { j["levelsSettings"][12]["numberOfCards"] = 7; });
     }},
    {"MatchCardsRowEasierThanTheOneBefore", "MatchCardsSettings.json", "no fewer pairs in the pile",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Design/MiniGames/MatchCardsSettings.json",
                [](ordered_json& j) { j["levelsSettings"][5]["numberOfCouples"] = 3; });
     }},
    {"GameWithoutUnlockFrames", "JigsawSettings.json", "frames of its unlock popup",
     [](const ContentCopy& c) { c.HideUnlockFrames("JigsawGameState"); }},
    {"DeckPowerBelowTheWeakestDeck", "TrophyRoadSettings.json", "deckPowerRange.min",
     [](const ContentCopy& c) {
         // The limits of this range come from the decks a player can have, not from fixed numbers:
         // 20 is below the weakest of them, and the 900 of the next row is above the strongest.
         c.Edit("ScriptableData/Design/TrophyRoadSettings.json",
                [](ordered_json& j) { j["deckPowerRange"]["min"] = 20; });
     }},
    {"DeckPowerAboveTheStrongestDeck", "TrophyRoadSettings.json", "deckPowerRange.max",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Design/TrophyRoadSettings.json",
                [](ordered_json& j) { j["deckPowerRange"]["max"] = 900; });
     }},
    {"EasierWithTrophies", "TrophyRoadSettings.json", "never falls",
     [](const ContentCopy& c) {
         // The third key drops below the one before it, so the curve falls between them. Equal
         // values would still pass, since the rule is that it never falls.
         c.Edit("ScriptableData/Design/TrophyRoadSettings.json",
                [](ordered_json& j) { j["difficultyCurve"]["keys"][2]["value"] = 0.3; });
     }},
    {"TierGuidWithHyphens", "Sprout League.json", "32 lower-case hexadecimal digits",
     [](const ContentCopy& c) {
         // The digits are right in number and case: 8, 4, 4, 4 and 12 make 32. The four hyphens
         // alone make the text 36 characters long and break the rule.
         c.Edit("ScriptableData/TrophyRoad/Sprout League.json",
                [](ordered_json& j) { j["tiers"][0]["guid"] = "6f1d2c3a-1b2c-4d5e-8f90-1a2b3c4d5e6f"; });
     }},
    {"TierGuidTwice", "Sprout League.json", "each tier's guid once in its league",
     [](const ContentCopy& c) {
         // Copies the first tier's guid whatever it is, so the row survives a change of that guid.
         c.Edit("ScriptableData/TrophyRoad/Sprout League.json",
                [](ordered_json& j) { j["tiers"][1]["guid"] = j["tiers"][0]["guid"]; });
     }},
    {"TierPaysTrophies", "Sprout League.json", "a reward of anything but trophies",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/TrophyRoad/Sprout League.json",
                [](ordered_json& j) { j["tiers"][0]["reward"]["currency"] = "ScriptableData/Currencies/Trophy"; });
     }},
    {"LeagueOpensPastItsPool", "Tide League.json", "a pack of its pool",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/TrophyRoad/Tide League.json",
                [](ordered_json& j) { j["unlockedAt"]["packIndex"] = 99; });
     }},
    {"GameOpensPastItsPool", "MahjongSettings.json", "a pack of ScriptableData/PackPools/moss-hollow",
     [](const ContentCopy& c) {
         // The pack index is judged against the pool that the same unlock point names, which is
         // why the fault has to mention that pool.
         c.Edit("ScriptableData/Design/MiniGames/MahjongSettings.json",
                [](ordered_json& j) { j["unlockedAt"]["packIndex"] = 45; });
     }},
    {"TournamentOpensPastItsPool", "ember-trail.json", "a pack of ScriptableData/PackPools/cinder-path",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/GameEvents/Tournaments/ember-trail.json",
                [](ordered_json& j) { j["unlockableAt"]["packIndex"] = 50; });
     }},
    {"WheelOpensBeforeItsPool", "LuckySpinSettings.json", "0 to 44",
     [](const ContentCopy& c) {
         // The lower end of the same check; the highest index allowed here, 44, is the last pack
         // of a pool of 45.
         c.Edit("ScriptableData/Design/LuckySpinSettings.json",
                [](ordered_json& j) { j["unlockAt"]["packIndex"] = -1; });
     }},
    {"LeagueOpensBeforeTheOneBelow", "Ember League.json", "no earlier than the league below it",
     [](const ContentCopy& c) {
         // Only the pool changes. Ember League then opens in an early pool, before the league
         // below it on the road.
         c.Edit("ScriptableData/TrophyRoad/Ember League.json",
                [](ordered_json& j) { j["unlockedAt"]["packPool"] = "ScriptableData/PackPools/moss-hollow"; });
     }},
    {"LeaguesInTwoSets", "ScriptableData/TrophyRoad", "leagues opening in each of the 3 sets",
     [](const ContentCopy& c) {
         // Moving Star League leaves its former set without a league. No single file is to blame,
         // so the fault is wanted on the folder.
         c.Edit("ScriptableData/TrophyRoad/Star League.json",
                [](ordered_json& j) { j["unlockedAt"]["packPool"] = "ScriptableData/PackPools/coral-shallows"; });
     }},
    {"NoTournamentTier", "ScriptableData/TrophyRoad", "reward, tournament and challenge-level tiers",
     [](const ContentCopy& c) {
         // The rule asks for each kind of tier somewhere on the road, so the tournament tiers have
         // to go from all five leagues; one left anywhere would satisfy it.
         for (const char* league : {"Sprout", "Tide", "Ember", "Frost", "Star"})
             c.Edit(std::string("ScriptableData/TrophyRoad/") + league + " League.json", [](ordered_json& j) {
                 ordered_json kept = ordered_json::array();
                 for (const auto& tier : j["tiers"])
                     if (tier["type"] != "TournamentTier") kept.push_back(tier);
                 j["tiers"] = kept;
             });
     }},
    {"RoadTournamentOpenedTwice", "road-tide-tourney.json", "2 events open it",
     [](const ContentCopy& c) {
         // The ember event now opens the tide tournament, which its own event opens too. The fault
         // is wanted on the tournament that is opened twice, and the one left without an event may
         // bring a fault of its own.
         c.Edit("ScriptableData/GameEvents/Tournaments/road-ember-clash.json",
                [](ordered_json& j) { j["tournament"] = "ScriptableData/Tournaments/road-tide-tourney"; });
     }},
    {"FourLeagues", "ScriptableData/TrophyRoad", "at least 5 leagues",
     [](const ContentCopy& c) { fs::remove(c.Root() / "ScriptableData/TrophyRoad/Star League.json"); }},
    {"TwoGroundSlots", "TournamentBattleSettings.json", "groundCards",
     [](const ContentCopy& c) {
         c.Edit("ScriptableData/Design/TournamentBattleSettings.json", [](ordered_json& j) { j["groundCards"] = 2; });
     }},
    {"TutorialThrowTooWeak", "BattleTutorial.json", "the throw of 10 leaves its target of 20 standing",
     [](const ContentCopy& c) {
         // The card is weakened but the fault is wanted on the tutorial, whose script needs this
         // throw to fell its target: 10 against 20 doesn't.
         c.Edit("ScriptableData/Battle/TutorialCards/player-3.json", [](ordered_json& j) { j["baseRealPower"] = 10; });
     }},
    {"TutorialStepsOutOfOrder", "BattleTutorial.json", "phases[4]",
     [](const ContentCopy& c) {
         // No step is lost or added, so a count would see nothing; only the order is wrong, from
         // index 4 on.
         c.Edit("ScriptableData/Battle/BattleTutorial.json",
                [](ordered_json& j) { std::swap(j["phases"][4], j["phases"][5]); });
     }},
    {"FirstTournamentLate", "GameEvents/Tournaments/sprout-cup.json", "the first tournament at pack 2",
     [](const ContentCopy& c) {
         // One pack late. The rule names an exact pack and not a limit.
         c.Edit("ScriptableData/GameEvents/Tournaments/sprout-cup.json",
                [](ordered_json& j) { j["unlockableAt"]["packIndex"] = 3; });
     }},
    {"TournamentsWithoutAGap", "GameEvents/Tournaments/ember-trail.json", "at least 4 packs between",
     [](const ContentCopy& c) {
         // The first tournament opens at pack 2, so one at pack 4 of the same pool leaves a gap of
         // 2 where 4 are needed.
         c.Edit("ScriptableData/GameEvents/Tournaments/ember-trail.json", [](ordered_json& j) {
             j["unlockableAt"] = {{"packPool", "ScriptableData/PackPools/moss-hollow"}, {"packIndex", 4}};
         });
     }},
    {"TournamentNoEventOpens", "Tournaments/coral-crown.json", "one tournament event for each tournament",
     [](const ContentCopy& c) { fs::remove(c.Root() / "ScriptableData/GameEvents/Tournaments/coral-crown.json"); }},
    {"TournamentPrizeOfALockedSet", "Tournaments/sprout-cup.json", "the sets open when the tournament opens",
     [](const ContentCopy& c) {
         // The prize is an existing card, but of a set the player can't have opened when this
         // tournament starts.
         c.Edit("ScriptableData/Tournaments/sprout-cup.json", [](ordered_json& j) {
             j["matches"].back()["reward"]["cardReward"] = "ScriptableData/Cards/tidecrest/tidecrest-p01";
         });
     }},
    {"NicknameTwice", "PVP/Nicknames.json", "each nickname once",
     [](const ContentCopy& c) {
         const std::string file = (c.Root() / "PVP/Nicknames.json").string();
         ordered_json json = ordered_json::parse(std::ifstream(file));
         // The repeated name is taken from the list itself, so the row doesn't depend on which
         // nicknames are authored.
         json["NicknamesList"].push_back(json["NicknamesList"][0]);
         std::ofstream(file) << json.dump(2);
     }},
    {"RoadChallengeOfNoTier", "Memory Road Challenge.json", "exactly one road tier",
     [](const ContentCopy& c) {
         // The challenge's own file is untouched and still loads. It is the road that no longer
         // leads to it, so the fault is wanted on the challenge.
         c.Edit("ScriptableData/TrophyRoad/Sprout League.json", [](ordered_json& j) {
             EraseWhere(j["tiers"], [](const ordered_json& tier) { return tier["type"] == "ChallengeLevelTier"; });
         });
     }},
    {"TaskPeriodOverADay", "DailyTasksSettings.json", "1 to 1440",
     [](const ContentCopy& c) {
         // A day has 24 times 60, or 1440, minutes.
         c.Edit("ScriptableData/Design/DailyTasksSettings.json",
                [](ordered_json& j) { j["refreshTimeInMinutes"] = 2000; });
     }},
    {"WheelEndsOnACard", "LuckySpinSettings.json", "a currency last",
     [](const ContentCopy& c) {
         // The weights move together with their rewards, so the odds stay the same and only the
         // order changes.
         c.Edit("ScriptableData/Design/LuckySpinSettings.json",
                [](ordered_json& j) { std::swap(j["rewardsWeights"][4], j["rewardsWeights"][5]); });
     }},
    {"BundleWithoutAButton", "coins-bag.json", "exactly one shop button",
     [](const ContentCopy& c) {
         // The bundle's file stays in place; only its button in this shop section goes.
         c.Edit("ScriptableData/IAPSystem/Shop.json", [](ordered_json& j) {
             EraseWhere(j["sections"][2]["bundles"],
                        [](const ordered_json& b) { return b == "ScriptableData/IAPSystem/Bundles/coins-bag"; });
         });
     }},
    {"GemsSoldTooCheaply", "coins-vault.json", "fewer coins a gem",
     [](const ContentCopy& c) {
         // Coins for each gem are the coins divided by the price, so lowering the price raises
         // them above what the rule allows.
         c.Edit("ScriptableData/IAPSystem/Bundles/coins-vault.json", [](ordered_json& j) { j["price"]["amount"] = 5; });
     }},
    {"AscensionDeckOfSeven", "AscensionSettings.json", "6 cards",
     [](const ContentCopy& c) {
         // Entry returns a reference, so the assignment writes into the deck. Three Commons bring
         // it to 7 cards, so the other rarities make up 4.
         c.Edit(Ascension(), [](ordered_json& j) { Entry(j["baseDeck"], "ScriptableData/Rarities/Common") = 3; });
     }},
    {"AscensionSwitchLeavingACard", "AscensionSettings.json", "deck cards of the old rarities",
     [](const ContentCopy& c) {
         // One Common leaves a deck of 5, which breaks the rule of 6 as well. The mention picks
         // out the other fault, that a later switch finds fewer cards of the old rarity than it
         // exchanges.
         c.Edit(Ascension(), [](ordered_json& j) { Entry(j["baseDeck"], "ScriptableData/Rarities/Common") = 1; });
     }},
    {"AscensionThirdPerkOffer", "AscensionSettings.json", "at most 2",
     [](const ContentCopy& c) {
         // Adds one more perk choice to a run that already has as many as allowed. The empty list
         // is spelt out as an array because bare braces would be written as null.
         c.Edit(Ascension(), [](ordered_json& j) {
             j["matchSettings"][4]["prematchPhase"] = {{"type", "PerkSelectionPhase"},
                                                       {"abilitiesAccepted", ordered_json::array()}};
         });
     }},
    {"AscensionOpponentOutOfReach", "AscensionSettings.json", "the run deck's power then",
     [](const ContentCopy& c) {
         c.Edit(Ascension(), [](ordered_json& j) { j["matchSettings"][0]["opponentDeckPwrRange"]["max"] = 2000; });
     }},
    {"AscensionChestStageAtTheTop", "AscensionSettings.json", "below the run's points",
     [](const ContentCopy& c) {
         // The stage must be reachable before the run is over, so a stage at the run's full points
         // is already too late.
         c.Edit(Ascension(), [](ordered_json& j) { j["chestsSettings"].back()["availableAtPoints"] = 10; });
     }},
    {"AbilityWithoutAPowerPerk", "Abilities/Lullaby.json", "a power perk and an ability perk",
     [](const ContentCopy& c) { fs::remove(c.Root() / "ScriptableData/Ascension/Perks/Lullaby Power.json"); }},
    {"OneRunBehaviourOnly", "AscensionSettings", "both the haunting and the random behaviour",
     [](const ContentCopy& c) {
         // The folder walk gives full paths, while Edit adds the root itself, so each path is
         // first made relative to it. Rewriting a file in place adds and removes no entries, so
         // the walk isn't disturbed.
         for (const auto& entry : fs::directory_iterator(c.Root() / "ScriptableData/Ascension/Perks"))
             c.Edit(fs::relative(entry.path(), c.Root()).string(), [](ordered_json& j) {
                 // Perks without the key are left alone; assigning without this test would add the
                 // key to them. With each such perk giving the same ability, one of the two run
                 // behaviours is no longer on offer.
                 if (j.contains("newAbility")) j["newAbility"] = "ScriptableData/Ascension/Abilities/Haunting Glow";
             });
     }},
    {"MissingReference", "tidecrest-010.json", "a file that loads",
     [](const ContentCopy& c) {
         // The reference has the right form and folder, but no file answers to it.
         c.Edit(Cards("tidecrest-010"), [](ordered_json& j) { j["rarity"] = "ScriptableData/Rarities/Shiny"; });
     }},
};

// Runs once for each row of the table.
class ContentCheckTest : public ::testing::TestWithParam<Breakage> {
protected:
    // Runs once before the first row, and not for each of them.
    static void SetUpTestSuite() { RegisterTypesOnce(); }
    void TearDown() override { Resources::Clear(); }

    // Lists the faults one to a line for the failure message. The marker for an empty list tells a
    // check that found nothing from one that found something else.
    static std::string Listing(const std::vector<ContentFault>& faults) {
        std::string text;
        for (const auto& fault : faults) text += "\n  " + fault.Describe();
        return text.empty() ? "\n  (no fault)" : text;
    }
};

// The rows below lean on this test: if the shipped content already had a fault, a broken copy
// might be caught for that reason and not for its own.
TEST(ContentCheck, ShippedContentHasNoFault) {
    RegisterTypesOnce();
    const auto faults = CheckContent(BakedAssetsPath());
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault.Describe();
    // Expects and doesn't assert, so a failure still reaches the clearing below, which this test
    // does itself because it has no fixture.
    EXPECT_TRUE(faults.empty()) << text;
    Resources::Clear();
}

TEST_P(ContentCheckTest, CatchesABrokenCopy) {
    const Breakage& breakage = GetParam();
    // Made anew for each row and gone at the end of the test, after the check has read it.
    ContentCopy copy;
    breakage.breakIt(copy);
    const auto faults = CheckContent(copy.Root());
    const bool caught = std::ranges::any_of(faults, [&](const ContentFault& fault) {
        // One fault has to match on both counts; the right file in one and the right text in
        // another don't add up. The three texts are joined without a separator, so a mention is
        // found in whichever holds it.
        return fault.file.find(breakage.file) != std::string::npos &&
               (fault.field + fault.found + fault.allowed).find(breakage.mention) != std::string::npos;
    });
    EXPECT_TRUE(caught) << "wanted a fault in " << breakage.file << " mentioning \"" << breakage.mention << "\"; got"
                        << Listing(faults);
}

// The generator turns a row's name into the last part of the test name, as in
// "EachKind/ContentCheckTest.CatchesABrokenCopy/DuplicateGuid", so one breakage can be run by
// filter. Without it the rows would go by number, and adding one would rename those after it.
INSTANTIATE_TEST_SUITE_P(EachKind, ContentCheckTest, ::testing::ValuesIn(Breakages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
