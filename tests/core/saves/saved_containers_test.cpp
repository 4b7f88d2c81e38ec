/*
 * Checks that saved data survives a trip through JSON: guid references to authored objects, the
 * ordered dictionary, file times and class references. Most tests read JSON text with Json::Read,
 * query or change the result, then compare it, often after Json::Write. Guid lookups depend on a
 * registry built from asset files, and class references on names held in ClassRegistry, so those
 * tests set up that shared state before they ask anything. Bad input is followed through to its
 * result, which is a log line, an exception or a pair that is skipped but kept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "core/saves/long_date_time.h"
#include "core/saves/s_dictionary.h"
#include "core/saves/save_fixture.h"
#include "core/saves/save_scriptable.h"
#include "core/saves/serialized_type.h"
#include "engine/data/json.h"
#include "engine/scene/object.h"
#include "support/paths.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Tools::Serialization::SerializableType::SerializedType;

namespace {

// Compared with whole log lines, so the guid inside must stay the same as the one the lookup test
// asks for.
constexpr const char* MissingGuidWarning = "ScriptableSaveManager: GUID \"no-such-card\" not present in dictionary";

// Reads the raw _list, which has a record for skipped pairs too, so the codes line up by position
// with the pairs in the JSON. A skipped pair has a non-empty code.
template <class K, class V>
std::vector<std::string> ErrorCodes(const SDictionary<K, V>& dictionary) {
    std::vector<std::string> codes;
    for (const auto& pair : dictionary._list) codes.push_back(pair._errorCode);
    return codes;
}

// Iterating the dictionary gives the accepted entries only, in order, so comparing this with
// ErrorCodes shows which pairs were dropped.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const SDictionary<K, V>& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

}  // namespace

using SaveScriptableTest = SaveStoreTest;

TEST_F(SaveScriptableTest, ResolvesRegisteredGuidsAndReadsUnknownOnesAsNone) {
    Wake();
    // Drops whatever waking the registry logged, so the checks below see only lines caused by
    // lookups.
    log.lines.clear();

    EXPECT_TRUE(SaveScriptable<TestCard>().IsNull());
    EXPECT_TRUE(log.lines.empty()) << "an empty guid does not ask the registry";

    const SaveScriptable<TestCard> tuffet("card-tuffet");
    EXPECT_FALSE(tuffet.IsNull());
    EXPECT_EQ(tuffet.Value(), Resources::Load<TestCard>("ScriptableData/Cards/Tuffet"));
    EXPECT_EQ(Resources::Load<TestCard>("ScriptableData/Cards/Tuffet")->GetSave<TestCard>(), tuffet);

    const SaveScriptable<TestCard> unknown("no-such-card");
    EXPECT_TRUE(unknown.IsNull());
    EXPECT_EQ(unknown.Value(), nullptr);
    // IsNull and Value each look the guid up afresh, which makes two warnings. Remembering a
    // failed lookup would leave one and fail here.
    EXPECT_EQ(std::ranges::count(log.lines, MissingGuidWarning), 2) << "each asking warns";

    // A guid that is registered but belongs to another type throws, unlike an unknown guid, which
    // gives nullptr.
    EXPECT_THROW(SaveScriptable<TestCard>("currency-gem").Value(), DataError) << "a currency is no card";
}

// No registry is built here: comparing, hashing and writing work from the guid text alone, even
// for guids that name nothing.
TEST(SaveScriptable, IsEqualAndHashesAlikeByGuidAndSavesAsG) {
    const SaveScriptable<TestCard> a("x"), b("x"), c("y");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(std::hash<SaveScriptable<TestCard>>{}(a), std::hash<SaveScriptable<TestCard>>{}(b));
    std::unordered_set<SaveScriptable<TestCard>> set{a, b, c};
    EXPECT_EQ(set.size(), 2u);

    SaveScriptable<TestCard> copy = a;
    EXPECT_EQ(Json::Write(copy), R"({"g":"x"})");
    SaveScriptable<TestCard> read("stale");
    Json::Read(R"({})", read, "test");
    EXPECT_EQ(read.g, "stale") << "a missing key keeps the field";
}

TEST(ScriptableSaveManager, ADuplicateGuidIsReportedAndTheObjectsAfterItAreStillRegistered) {
    Types::Register<TestCard>("TestCard");
    TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "ScriptableData");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the registry loads them.
    std::ofstream(assets.Path() / "ScriptableData/a.json") << R"({"type": "TestCard", "guid": "one"})";
    std::ofstream(assets.Path() / "ScriptableData/b.json") << R"({"type": "TestCard", "guid": "one"})";
    std::ofstream(assets.Path() / "ScriptableData/c.json") << R"({"type": "TestCard", "guid": "three"})";
    UseAssets(assets.Path());
    // Must exist before the world is built, because the duplicate is reported while the registry
    // fills.
    LogCapture log;
    VirtualClock clock{UtcTime{}};
    World world(clock);
    world.Build([] { Object::Create("Registry").Add<ScriptableSaveManager>(); });

    // Three files give two entries: a.json takes "one", b.json is refused with an error, and
    // c.json is still added.
    EXPECT_EQ(ScriptableSaveManager::Instance().Count(), 2u);
    EXPECT_EQ(ScriptableSaveManager::Instance().GetFromGuid("one"), Resources::Load<TestCard>("ScriptableData/a"));
    EXPECT_EQ(ScriptableSaveManager::Instance().GetFromGuid("three"), Resources::Load<TestCard>("ScriptableData/c"));
    // ASSERT rather than EXPECT, since indexing an empty error list on the next line would be
    // undefined.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("'one'"));
}

TEST(SDictionary, ReadsPairsSkippingFaultyOnesAndWritesThemAgainAfterTheEntries) {
    struct Case {
        const char* json;
        std::vector<std::pair<std::string, float>> entries;
        // Needs exactly one code per pair in json, because the loop below uses the same index for
        // both.
        std::vector<std::string> errorCodes;
    };
    // A missing key and a null key both count as "Null Key", while an empty string is an ordinary
    // key. For a repeated key the first value stays: "a" keeps 1 and the pair with 0.5 is skipped.
    const Case cases[] = {
        {R"({"_list":[{"key":"a","value":1.0},{"key":"b","value":0.5}]})", {{"a", 1.f}, {"b", 0.5f}}, {"", ""}},
        {R"({"_list":[{"key":"a","value":1.0},{"key":"a","value":0.5}]})", {{"a", 1.f}}, {"", "Repeating Key"}},
        {R"({"_list":[{"value":2.0},{"key":"b","value":3.0}]})", {{"b", 3.f}}, {"Null Key", ""}},
        {R"({"_list":[{"key":null,"value":2.0},{"key":"","value":3.0}]})", {{"", 3.f}}, {"Null Key", ""}},
        {R"({"_list":[]})", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SDictionary<std::string, float> dictionary;
        Json::Read(c.json, dictionary, "test");
        EXPECT_EQ(Entries(dictionary), c.entries);
        EXPECT_EQ(ErrorCodes(dictionary), c.errorCodes);

        const bool faulty = std::ranges::any_of(c.errorCodes, [](const auto& code) { return !code.empty(); });
        EXPECT_EQ(dictionary.HasReadError(), faulty);
        // Set replaces a value in place or appends a new key. In the third case "a" is absent, so
        // the entries become b 3, a 7, added 9, and the keyless pair with 2 is written last.
        dictionary.Set("a", 7.f);
        dictionary.Set("added", 9.f);
        // Every entry with its change, then the skipped pairs as they were read, so they lose again next time.
        const auto read = nlohmann::json::parse(c.json)["_list"];
        nlohmann::json expected = nlohmann::json::array();
        for (const auto& [key, value] : Entries(dictionary)) expected.push_back({{"key", key}, {"value", value}});
        for (size_t i = 0; i < read.size(); ++i)
            if (!c.errorCodes[i].empty()) expected.push_back(read[i]);
        const std::string written = Json::Write(dictionary);
        // Compares parsed JSON, so number formatting does not matter but the order of the pairs
        // does.
        EXPECT_EQ(nlohmann::json::parse(written)["_list"], expected);

        SDictionary<std::string, float> again;
        Json::Read(written, again, "test");
        // In the repeated-key case the text holds "a" twice, 7 and then 0.5. The earlier one wins,
        // so the change survives; writing skipped pairs first would bring 0.5 back.
        EXPECT_EQ(again.At("a"), 7.f);
        EXPECT_EQ(again.At("added"), 9.f);
        EXPECT_EQ(again.Count(), dictionary.Count());
    }
}

// A pair without a key gets a default reference with an empty guid, not "Null Key" as with
// strings. The first pair therefore takes that key, and the second, which spells it out, is the
// repeat.
TEST(SDictionary, AReferenceKeyIsNeverAbsentAndAnEmptyGuidIsAKey) {
    SDictionary<SaveScriptable<TestCard>, int> dictionary;
    Json::Read(R"({"_list":[{"value":1},{"key":{"g":""},"value":2},{"key":{"g":"x"},"value":3}]})", dictionary, "t");
    EXPECT_EQ(Entries(dictionary), (std::vector<std::pair<SaveScriptable<TestCard>, int>>{
                                       {SaveScriptable<TestCard>(""), 1}, {SaveScriptable<TestCard>("x"), 3}}));
    EXPECT_THAT(ErrorCodes(dictionary), ElementsAre("", "Repeating Key", ""));
}

TEST(SDictionary, AnAuthoredObjectKeyThatIsNullIsANullKey) {
    Types::Register<TestCard>("TestCard");
    UseAssets(TestSourcesPath() / "core/fixtures/saves");
    SDictionary<TestCard*, int> dictionary;
    Json::Read(R"({"_list":[{"key":null,"value":1},{"key":"ScriptableData/Cards/Tuffet","value":2}]})", dictionary,
               "t");
    // Keys are compared as pointers, so this also needs Resources::Load to return the same object
    // for the same path.
    EXPECT_EQ(Entries(dictionary),
              (std::vector<std::pair<TestCard*, int>>{{Resources::Load<TestCard>("ScriptableData/Cards/Tuffet"), 2}}));
    EXPECT_THAT(ErrorCodes(dictionary), ElementsAre("Null Key", ""));
}

TEST(SDictionary, KeepsInsertionOrderAndACleanReadingClearsTheFault) {
    SDictionary<std::string, int> dictionary;
    Json::Read(R"({"_list":[{"key":"a","value":1},{"key":"a","value":2}]})", dictionary, "test");
    // Reading replaces the earlier content instead of merging: the old "a" with 1 and its skipped
    // repeat are gone, and "a" now sits last with 3.
    Json::Read(R"({"_list":[{"key":"z","value":1},{"key":"m","value":2},{"key":"a","value":3}]})", dictionary, "t");
    EXPECT_FALSE(dictionary.HasReadError());
    dictionary.Remove("m");
    dictionary.Set("b", 4);
    dictionary["z"] += 10;
    EXPECT_EQ(Json::Write(dictionary),
              R"({"_list":[{"key":"z","value":11},{"key":"a","value":3},{"key":"b","value":4}]})");
    EXPECT_EQ(dictionary.At("b"), 4);
    // At throws for a missing key and Add for a present one, whereas Set accepts both and
    // operator[] creates what is missing, as the nested case shows.
    EXPECT_THROW(dictionary.At("m"), std::out_of_range);
    EXPECT_THROW(dictionary.Add("a", 0), std::invalid_argument);

    SDictionary<std::string, SDictionary<std::string, bool>> nested;
    nested["outer"].Set("inner", true);
    EXPECT_EQ(Json::Write(nested), R"({"_list":[{"key":"outer","value":{"_list":[{"key":"inner","value":true}]}}]})");
}

TEST(LongDateTime, HoldsUtcFileTimes) {
    using namespace std::chrono;
    const auto newYear = sys_days{year{2024} / January / 1};
    const LongDateTime saved = LongDateTime::FromUtc(time_point_cast<LongDateTime::Ticks>(newYear));
    // Counts 100-nanosecond ticks since the start of 1601: 154497 days times 864000000000 ticks
    // per day.
    EXPECT_EQ(saved.value, 133485408000000000);
    EXPECT_EQ(saved.ToUtc(), newYear);

    // A microsecond is ten ticks, so the fraction converts both ways without loss.
    const UtcTime precise = UtcTime(seconds(1'800'000'000) + microseconds(123'456));
    EXPECT_EQ(LongDateTime::FromUtc(precise).ToUtcTime(), precise);
    EXPECT_EQ(LongDateTime::FromUtc(time_point_cast<LongDateTime::Ticks>(sys_days{year{1601} / January / 1})).value, 0);
    // One day before the epoch would be a negative count, which is refused rather than stored.
    EXPECT_THROW(LongDateTime::FromUtc(time_point_cast<LongDateTime::Ticks>(sys_days{year{1600} / December / 31})),
                 std::out_of_range);

    LongDateTime copy = saved;
    EXPECT_EQ(Json::Write(copy), R"({"value":133485408000000000})");
}

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual void Draw() = 0;
};
struct Round : Shape {
    void Draw() override {}
};
struct Circle : Round {};
// Shares no base with Shape, for the mismatch case.
struct Stranger {};

class SerializedTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is static and shared by the whole process. Clearing it before and after
        // each test keeps leftover classes out of the exact lists expected below.
        ClassRegistry::Clear();
        ClassRegistry::Register<Shape>("Shapes.Shape");
        ClassRegistry::Register<Round, Shape>("Shapes.Round");
        // Circle names only its direct base; its link to Shape runs through Round.
        ClassRegistry::Register<Circle, Round>("Shapes.Circle");
        ClassRegistry::Register<Stranger>("Stranger");
    }
    void TearDown() override { ClassRegistry::Clear(); }

    LogCapture log;
};

}  // namespace

TEST_F(SerializedTypeTest, SavesTheClassByNameAndResolvesItAfterReading) {
    auto circle = SerializedType<Shape>::Of<Circle>();
    const std::string json = Json::Write(circle);
    // Both the held class and the declared base T are written, under their registered names rather
    // than their C++ names.
    EXPECT_EQ(json, R"({"assemblyQualifiedName":"Shapes.Circle","tAssemblyQualifiedName":"Shapes.Shape"})");

    SerializedType<Shape> read;
    Json::Read(json, read, "test");
    EXPECT_EQ(read.Type(), std::type_index(typeid(Circle)));
    EXPECT_EQ(read, circle);
    EXPECT_TRUE(log.errors.empty());

    SerializedType<Shape> empty;
    Json::Read("{}", empty, "test");
    EXPECT_EQ(empty.Type(), std::type_index(typeid(Shape))) << "no name names T itself";
}

TEST_F(SerializedTypeTest, AnUnknownNameLeavesNoTypeAndAStrangerIsKeptWithAnError) {
    SerializedType<Shape> lost;
    Json::Read(R"({"assemblyQualifiedName":"Shapes.Square"})", lost, "test");
    EXPECT_FALSE(lost.Type().has_value());
    std::optional<std::type_index> found;
    EXPECT_FALSE(lost.TryGetType(found));
    // One error covers the read and both queries, unlike an unknown guid, which warns on each
    // lookup.
    EXPECT_THAT(log.errors, ElementsAre("SerializedType: Unable to find Type: Shapes.Square"));

    // A class outside the hierarchy is not rejected: the type is stored and the mismatch only
    // logged, so callers cannot assume that Type() derives from T.
    const auto stranger = SerializedType<Shape>::Of<Stranger>();
    EXPECT_EQ(stranger.Type(), std::type_index(typeid(Stranger)));
    EXPECT_EQ(log.errors.back(), "SerializedType<Shapes.Shape>: Stranger doesn't match Shapes.Shape");
}

// The flag decides whether the class itself is listed. Descendants are found at any depth, so
// Shape yields Circle through Round, while asking for Round leaves out its base Shape.
TEST_F(SerializedTypeTest, ExtractTypesListsTheClassAndItsDescendantsInRegistrationOrder) {
    EXPECT_THAT(
        ClassRegistry::ExtractTypes(typeid(Shape), true),
        ElementsAre(std::type_index(typeid(Shape)), std::type_index(typeid(Round)), std::type_index(typeid(Circle))));
    EXPECT_THAT(ClassRegistry::ExtractTypes(typeid(Shape), false),
                ElementsAre(std::type_index(typeid(Round)), std::type_index(typeid(Circle))));
    EXPECT_THAT(ClassRegistry::ExtractTypes(typeid(Round), true),
                ElementsAre(std::type_index(typeid(Round)), std::type_index(typeid(Circle))));
}
