/*
 * Checks how objects are written to and read from JSON, and how authored objects are loaded from
 * files by path. A type lists its members in one Fields method that serves both directions, so the
 * names and order given there are the format. Types held through a base pointer or loaded as
 * assets must first be registered under the name their JSON gives as "type". Resources keeps
 * loaded objects and folder listings in static state, so the tests that use it clear it at the
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "support/paths.h"

namespace {

enum class Rarity { Common, Rare, Epic };

struct Move {
    std::string name;
    int damage = 0;
    void Fields(Archive& archive) {
        archive("name", name);
        archive("damage", damage);
    }
};

struct Behaviour : Serializable {
    float strength = 1;
    void Fields(Archive& archive) override { archive("strength", strength); }
};

struct Heal : Behaviour {
    int ticks = 2;
    void Fields(Archive& archive) override {
        // The base must be called by hand; without this, strength would be neither written nor
        // read.
        Behaviour::Fields(archive);
        archive("ticks", ticks);
    }
};

struct Card {
    std::string title = "untitled";
    int64_t serial = 0;
    Rarity rarity = Rarity::Common;
    std::vector<Move> moves;
    // The pointer is to the base, so the JSON carries a type name from which reading creates the
    // right class.
    std::unique_ptr<Behaviour> behaviour;
    glm::vec3 offset{0};
    int power = 30;

    void Fields(Archive& archive) {
        archive("title", title);
        archive("serial", serial);
        archive("rarity", rarity);
        archive("moves", moves);
        archive("behaviour", behaviour);
        archive("offset", offset);
        archive("power", power);
    }
};

class ArchiveTest : public ::testing::Test {
protected:
    // Reading looks the name up to create a Heal, so this has to come before any Json::Read that
    // meets one.
    void SetUp() override { Types::Register<Heal>("Heal"); }
};

TEST_F(ArchiveTest, FieldsRoundTripInDeclarationOrder) {
    Card card;
    card.title = "Kindlit";
    // This is 2^53 + 1. Going through a double would turn it into 9007199254740992.
    card.serial = 9'007'199'254'740'993;  // beyond a double's exact integers
    card.rarity = Rarity::Epic;
    card.moves = {{"Tail Flare", 40}, {"Ember", 10}};
    auto heal = std::make_unique<Heal>();
    heal->ticks = 5;
    card.behaviour = std::move(heal);
    card.offset = {1, 2.5f, -3};

    const std::string text = Json::Write(card);
    // Position 1 is right after the opening brace: title comes first and no spaces are written.
    EXPECT_EQ(text.find("\"title\""), 1u) << text;
    EXPECT_LT(text.find("\"moves\""), text.find("\"behaviour\""));
    EXPECT_NE(text.find("\"type\":\"Heal\""), std::string::npos);

    Card read;
    Json::Read(text, read, "card.json");
    EXPECT_EQ(read.serial, card.serial);
    EXPECT_EQ(read.rarity, Rarity::Epic);
    ASSERT_EQ(read.moves.size(), 2u);
    EXPECT_EQ(read.moves[1].name, "Ember");
    // The cast succeeds only if reading built a Heal, not a plain Behaviour.
    auto* readHeal = dynamic_cast<Heal*>(read.behaviour.get());
    ASSERT_NE(readHeal, nullptr);
    EXPECT_EQ(readHeal->ticks, 5);
    EXPECT_EQ(read.offset, card.offset);
}

TEST_F(ArchiveTest, AMissingKeyKeepsTheDefault) {
    Card card;
    Json::Read(R"({"title": "Tuffet"})", card, "card.json");
    EXPECT_EQ(card.title, "Tuffet");
    EXPECT_EQ(card.power, 30);
}

TEST_F(ArchiveTest, ANumberJsonCannotHoldIsWrittenAsTheNearestOneAndReadsBack) {
    struct Numbers {
        std::vector<float> floats;
        std::vector<double> doubles;
        void Fields(Archive& archive) {
            archive("floats", floats);
            archive("doubles", doubles);
        }
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float most = std::numeric_limits<float>::max();
    Numbers numbers{{std::nanf(""), inf, -inf, 0.25f}, {std::nan(""), -std::numeric_limits<double>::infinity()}};

    Numbers read;
    Json::Read(Json::Write(numbers), read, "numbers.json");
    // JSON has no NaN or infinity. NaN becomes 0 and an infinity becomes the largest finite value
    // of the member's own type with its sign, so floats and doubles have different limits.
    EXPECT_EQ(read.floats, (std::vector<float>{0, most, -most, 0.25f}));
    EXPECT_EQ(read.doubles, (std::vector<double>{0, std::numeric_limits<double>::lowest()}));
}

TEST_F(ArchiveTest, BadDataNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The field is named by its path from the root, with list positions counted from 0. A fraction
    // is refused, not cut to 2, and 99999999999 is refused because an int ends at 2147483647.
    // Messages are compared as substrings, so the expected text may stop early.
    const Case cases[] = {
        {R"({"moves": [{"damage": "lots"}]})", "card.json: /moves/0/damage: expected a whole number, found the text"},
        {R"({"power": 2.5})", "card.json: /power: expected a whole number, found the number 2.5"},
        {R"({"power": 99999999999})", "card.json: /power: the number 99999999999 is out of range"},
        {R"({"moves": {}})", "card.json: /moves: expected a list, found an object"},
        {R"({"behaviour": {"type": "Poison"}})", "card.json: /behaviour: \"Poison\" is not a known type"},
        {R"({"title": )", "card.json: not valid JSON"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]", "nested deeper than 64"},
    };
    for (const Case& c : cases) {
        // A new card for each case, so that a read that failed halfway leaves nothing behind for
        // the next.
        Card card;
        try {
            Json::Read(c.text, card, "card.json");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

struct Deck : Asset {
    std::string label;
    // Not owned by the deck. In JSON it stands as the other object's path, not as a nested object.
    Deck* next = nullptr;
    void Fields(Archive& archive) override {
        archive("label", label);
        archive("next", next);
    }
};

TEST_F(ArchiveTest, AuthoredObjectsReferToEachOtherByPathAndCyclesResolve) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Data/Decks");
    std::ofstream(folder.Path() / "Data/Decks/a.json") << R"({"type": "Deck", "label": "A", "next": "Data/Decks/b"})";
    std::ofstream(folder.Path() / "Data/Decks/b.json") << R"({"type": "Deck", "label": "B", "next": "Data/Decks/a"})";
    // Kept outside Data/Decks so that LoadAll on that folder doesn't run into it.
    std::ofstream(folder.Path() / "Data/broken.json") << R"({"type": "Deck", "next": "Data/nowhere"})";
    Types::Register<Deck>("Deck");
    UseAssets(folder.Path());

    Deck* a = Resources::Load<Deck>("Data/Decks/a");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->label, "B");
    // Loading a loads b, which refers back to a while a is still being read. The same object must
    // come back, so a has to be known before its fields are complete.
    EXPECT_EQ(a->next->next, a);
    EXPECT_EQ(Resources::LoadAll<Deck>("Data/Decks").size(), 2u);
    // Asking for a missing object gives null, but a file that refers to one is bad data and
    // throws.
    EXPECT_EQ(Resources::Load<Deck>("Data/none"), nullptr);
    EXPECT_THROW(Resources::Load<Deck>("Data/broken"), DataError);
    // Writing the path is also what lets a cycle be written at all; nesting the objects would
    // never end.
    EXPECT_EQ(Json::Write(*a), R"({"label":"A","next":"Data/Decks/b"})");
    Resources::Clear();
}

TEST_F(ArchiveTest, AFolderListsTheObjectsBelowItAsLoadedByTheirPaths) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Data/Decks/Old");
    std::ofstream(folder.Path() / "Data/Decks/b.json") << R"({"type": "Deck", "label": "B"})";
    std::ofstream(folder.Path() / "Data/Decks/Old/a.json") << R"({"type": "Deck", "label": "Old A"})";
    std::ofstream(folder.Path() / "Data/Decks/notes.txt") << "not an object";
    Types::Register<Deck>("Deck");
    UseAssets(folder.Path());

    const std::vector<Deck*> listed = Resources::LoadAll<Deck>("Data/Decks/");
    ASSERT_EQ(listed.size(), 2u);
    // Subfolders are included and the order goes by path: "Old/a" precedes "b" because capitals
    // sort before small letters. The text file is left out.
    EXPECT_EQ(listed[0], Resources::Load<Deck>("Data/Decks/Old/a"));
    EXPECT_EQ(listed[1], Resources::Load<Deck>("Data/Decks/b"));
    EXPECT_EQ(Resources::LoadAll<Deck>("Data/Decks"), listed);

    // The listing is kept while the game runs, and read again once the loaded objects are forgotten.
    std::ofstream(folder.Path() / "Data/Decks/c.json") << R"({"type": "Deck", "label": "C"})";
    EXPECT_EQ(Resources::LoadAll<Deck>("Data/Decks").size(), 2u);
    // Pointers in listed must not be used from here on, as the objects they point to are
    // forgotten.
    Resources::Clear();
    EXPECT_EQ(Resources::LoadAll<Deck>("Data/Decks").size(), 3u);
    Resources::Clear();
}

}  // namespace
