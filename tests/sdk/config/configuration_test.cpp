/*
 * Tests typed configurations that are read from a JSON catalog and changed while running by
 * patches. Most tests start the service with a catalog text, take a handle, set operations on a
 * fake source, ask for an update and then call UpdateConfig. A handle keeps its values until that
 * last call, so what was announced and what is in use can be checked apart. Bad input must leave
 * built-in or last good values in place. The last test feeds the same path from bound remote
 * variables.
 */
#include <gmock/gmock.h>

#include "sdk/ads/ad_types.h"
#include "sdk/config/cohorix_patch_source.h"
#include "sdk/config/configuration.h"
#include "sdk/config/orvex_config.h"
#include "sdk/sdk_fixture.h"
#include "support/log_capture.h"

using namespace Kivo::Sdk::Configuration;

namespace {

// The base of a polymorphic member: the "$type" in the JSON picks the class to create, and Fields
// is virtual so that the derived members are read too.
struct Shape : Serializable {
    int sides = 0;
    void Fields(Archive& archive) override { archive("sides", sides); }
};
struct Star : Shape {
    int points = 5;
    void Fields(Archive& archive) override {
        // The base's members come first; without this call `sides` would stay 0 whatever the JSON
        // says.
        Shape::Fields(archive);
        archive("points", points);
    }
};
// A registered type that is no Shape, so its name is known but it can't be stored in a Shape
// member.
struct Stranger : Serializable {
    void Fields(Archive&) override {}
};

// Has one member of each kind the archive must handle. The initial values are the built-in ones
// that tests expect wherever the catalog is silent or wrong.
struct SpeedConfig {
    static constexpr const char* ConfigId = "test-speed";
    int max = 10;
    float scale = 1.5f;
    std::string name = "built-in";
    std::vector<int> steps{1, 2};
    std::map<std::string, int> limits{{"a", 1}};
    // Null unless the JSON names a class.
    std::unique_ptr<Shape> shape;

    void Fields(Archive& archive) {
        archive("max", max);
        archive("scale", scale);
        archive("name", name);
        archive("steps", steps);
        archive("limits", limits);
        archive("shape", shape);
    }
};

struct OtherConfig {
    static constexpr const char* ConfigId = "test-other";
    int value = 1;
    void Fields(Archive& archive) { archive("value", value); }
};

/// A patch source whose operations the test sets; a new list is a new patch.
class FakeSource final : public IPatchSource {
public:
    FakeSource(std::string name, int priority) : _name(std::move(name)), _priority(priority) {}
    std::string Name() const override { return _name; }
    int DefaultPatchPriority() const override { return _priority; }
    // Changes with each call of Set, even when the operations are equal, so a new patch is told
    // apart from one already read.
    std::string PatchGuid() const override { return std::to_string(_generation); }
    void Initialize() override {}
    void Deinitialize() override {}
    Task<Patch> ReadPatchAsync() override { co_return Patch{PatchGuid(), _operations}; }

    void Set(std::vector<MergePatchOperation> operations) {
        _operations = std::move(operations);
        ++_generation;
    }

private:
    std::string _name;
    int _priority;
    int _generation = 0;
    std::vector<MergePatchOperation> _operations;
};

MergePatchOperation Merge(std::string config, std::string path, std::string value) {
    // Parse gives an empty result for a malformed path and this dereferences it unchecked, so
    // callers must pass a valid one.
    return {std::move(config), *PropertyPath::Parse(path), std::move(value)};
}

class ConfigurationTest : public SdkTest {
protected:
    ConfigurationTest() {
        // The types must be known before a catalog is read, as they are looked up by name there.
        Types::Register<Star>("Star");
        Types::Register<Stranger>("Stranger");
        ConfigInfo::Register<SpeedConfig>();
        ConfigInfo::Register<OtherConfig>();
    }

    void Start(const std::string& catalog, std::vector<std::shared_ptr<IPatchSource>> sources = {}) {
        Task<void> start = Config::InitializeFromText(catalog, std::move(sources));
        ASSERT_TRUE(RunUntil([&] { return start.IsDone(); }));
        // Rethrows here whatever the start threw, so that a failed start doesn't pass unnoticed.
        start.Result();
    }

    // An update is only requested; it runs in the frames that follow, so checks must come after
    // them.
    void Update() {
        Config::RequestCatalogUpdate();
        RunFrames(2);
    }
};

TEST_F(ConfigurationTest, AHandleBeforeTheStartThrowsAndAMissingCatalogGivesBuiltInValues) {
    EXPECT_THROW(Config::GetHandle<SpeedConfig>(), ConfigNotInitializedException);
    LogCapture log;
    Task<void> start = Config::Initialize({});
    RunFrames(1);
    ASSERT_TRUE(start.IsDone());
    EXPECT_TRUE(log.Has("ConfigCatalog.json not found."));
    // A missing catalog is logged but doesn't stop the start, and each config then consists of its
    // built-in values.
    EXPECT_EQ(Config::GetHandle<SpeedConfig>()->Config().max, 10);
}

TEST_F(ConfigurationTest, MembersOfTheWrongKindKeepTheirBuiltInValues) {
    // Good and bad members are mixed, to show that one bad value costs only itself. An array in
    // place of a whole config leaves that config at its built-in values.
    Start(R"({"test-speed":{"max":"fast","scale":2.5,"name":7,"steps":{"x":1},"limits":{"b":2},
              "shape":{"$type":"Star","sides":4,"points":"many"}},"test-other":[1,2]})");
    const auto handle = Config::GetHandle<SpeedConfig>();
    const SpeedConfig& config = handle->Config();
    EXPECT_EQ(config.max, 10);
    EXPECT_FLOAT_EQ(config.scale, 2.5f);
    EXPECT_EQ(config.name, "built-in");
    EXPECT_EQ(config.steps, (std::vector<int>{1, 2}));
    // A map from the catalog replaces the built-in one rather than adding to it, so the entry "a"
    // is gone.
    EXPECT_EQ(config.limits, (std::map<std::string, int>{{"b", 2}}));
    const auto* star = dynamic_cast<const Star*>(config.shape.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->sides, 4);
    // The text for `points` is skipped, yet the Star is still created and `sides` is read.
    EXPECT_EQ(star->points, 5);
    EXPECT_EQ(Config::GetHandle<OtherConfig>()->Config().value, 1);
    // Each request gives a handle of its own, so one holder can update without changing what
    // another sees.
    EXPECT_NE(Config::GetHandle<SpeedConfig>().get(), handle.get());
}

TEST_F(ConfigurationTest, PatchesApplyByPriorityAndOnlyChangedConfigsAreAnnounced) {
    auto low = std::make_shared<FakeSource>("low", 1);
    auto later = std::make_shared<FakeSource>("later", 1);
    auto high = std::make_shared<FakeSource>("high", 5);
    // The highest priority is listed first, so list order alone would give the wrong result. The
    // two sources of equal priority apply in the order given, low before later.
    Start(R"({"test-speed":{"max":3,"steps":[9]}})", {high, low, later});
    auto speed = Config::GetHandle<SpeedConfig>();
    auto speedAgain = Config::GetHandle<SpeedConfig>();
    auto other = Config::GetHandle<OtherConfig>();
    int announced = 0;
    speed->UpdateAvailable.Add(this, [&] { ++announced; });

    low->Set({Merge("test-speed", "max", "20"), Merge("test-speed", "name", R"("low")")});
    later->Set({Merge("test-speed", "name", R"("later")"), Merge("test-speed", "steps", "[4,5]")});
    high->Set({Merge("test-speed", "max", "30")});
    Update();
    // Three patches touch this config, but one update announces it once.
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(speed->IsUpToDate());
    EXPECT_EQ(speed->Config().max, 3);
    // SpeedConfig has no equality operator, so this compares pointers: handles of one config share
    // a single latest object.
    EXPECT_EQ(speed->LatestConfig(), speedAgain->LatestConfig());
    speed->UpdateConfig();
    // Priority 5 sets 30 over the 20 from low. For the name both sources have priority 1, so the
    // later one wins, and an array replaces the old one whole.
    EXPECT_EQ(speed->Config().max, 30);
    EXPECT_EQ(speed->Config().name, "later");
    EXPECT_EQ(speed->Config().steps, (std::vector<int>{4, 5}));
    EXPECT_TRUE(other->IsUpToDate());
}

TEST_F(ConfigurationTest, APatchThatChangesNothingTellsNobody) {
    auto source = std::make_shared<FakeSource>("server", 0);
    Start(R"({"test-speed":{"max":3}})", {source});
    auto speed = Config::GetHandle<SpeedConfig>();
    int announced = 0;
    speed->UpdateAvailable.Add(this, [&] { ++announced; });
    source->Set({Merge("test-speed", "max", "20")});
    Update();
    // A new patch with the same content: the source counts as changed, but the resulting config is
    // the same and must not be announced again.
    source->Set({Merge("test-speed", "max", "20")});
    Update();
    EXPECT_EQ(announced, 1);
}

TEST_F(ConfigurationTest, ABadValueFromTheServerNeverBreaksAConfig) {
    struct Case {
        const char* path;
        const char* value;
        int max;  // a config that can't be read at all keeps its last good value, 3
        float scale;
    };
    // Two kinds of failure are told apart. A member of the wrong kind falls back to its built-in
    // 10 and not to the catalog's 3, because the patch has already replaced that 3. A value that
    // can't be converted at all fails the whole config, which then stays as it was.
    const Case cases[] = {
        {"max", "4294967296", 3, 1.5f},                 // out of the member's range
        {"max", "60.0", 10, 1.5f},                      // not an integer: the member keeps its built-in value
        {"scale", "1e300", 3, 1.5f},                    // past a float's range
        {"shape", R"({"$type":"Stranger"})", 3, 1.5f},  // a class that is not a kind of the member's type
    };
    for (const Case& test : cases) {
        auto source = std::make_shared<FakeSource>("server", 0);
        Start(R"({"test-speed":{"max":3}})", {source});
        auto speed = Config::GetHandle<SpeedConfig>();
        source->Set({Merge("test-speed", test.path, test.value)});
        Update();
        speed->UpdateConfig();
        EXPECT_EQ(speed->Config().max, test.max) << test.value;
        EXPECT_FLOAT_EQ(speed->Config().scale, test.scale) << test.value;
        EXPECT_EQ(speed->Config().shape, nullptr) << test.value;
        // Ends the service so that the next row can start it with a fresh catalog and source.
        Config::Deinitialize();
    }
}

TEST_F(ConfigurationTest, AnOperationThatCantApplyIsReportedAndTheOthersStillApply) {
    auto source = std::make_shared<FakeSource>("server", 0);
    Start(R"({"test-speed":{"steps":[1]},"test-other":5})", {source});
    auto speed = Config::GetHandle<SpeedConfig>();
    // Opened after the start, so that only messages from the update are captured.
    LogCapture log;
    // The first operation fails for its index and the second because its config is the number 5,
    // not an object. The last names a config the catalog doesn't have, and its entry is created
    // along with the object in between.
    source->Set({Merge("test-speed", "steps[0]", "2"), Merge("test-other", "value", "3"),
                 Merge("test-speed", "limits", R"({"z":9})"), Merge("test-new", "a.b", "5")});
    Update();
    speed->UpdateConfig();
    EXPECT_TRUE(log.Has("Path contains index which is not supported."));
    EXPECT_TRUE(log.Has("Config Id: test-other"));
    EXPECT_EQ(speed->Config().limits, (std::map<std::string, int>{{"z", 9}}));
    EXPECT_EQ(Config::Service()->Catalog().EntryText("test-new"), R"({"a":{"b":5}})");
}

TEST_F(ConfigurationTest, ABannerColourIsEightHexadecimalDigitsOrKeepsItsBuiltInValue) {
    const struct {
        const char* text;
        glm::vec4 colour;
    } cases[] = {
        {"#FF800040", {1, 128 / 255.f, 0, 64 / 255.f}},
        {"#-1000000", {0, 0, 0, 0}},  // a sign is no digit
        {"#0x7F7F7F", {0, 0, 0, 0}},
        {"# 17F7F7F", {0, 0, 0, 0}},
        {"#FF8000", {0, 0, 0, 0}},
    };
    for (const auto& test : cases) {
        // The colour is joined into the JSON as text, so each row must be free of quotes and
        // backslashes.
        Start(std::string(R"({"sdk-ads-banner-waterfall":{"DefaultBannerStyle":{"BackgroundColor":")") + test.text +
              R"("}}})");
        const glm::vec4 colour =
            Config::GetHandle<Kivo::Sdk::Ads::BannerWaterfallConfig>()->Config().DefaultBannerStyle.BackgroundColor;
        // The digits are read in pairs as red, green, blue and alpha: 80 in hexadecimal is 128 and
        // 40 is 64, each divided by 255. Anything else gives the built-in transparent black.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(colour[i], test.colour[i], 1e-6f) << test.text;
        Config::Deinitialize();
    }
}

TEST(PropertyPath, ParsesNamesIndicesAndKeys) {
    const auto path = PropertyPath::Parse(R"(a.b[2]["k"].c)");
    ASSERT_TRUE(path);
    // The names a, b and c, the index 2 and the key "k" are a part each, and Text must write them
    // back exactly as they were.
    EXPECT_EQ(path->parts.size(), 5u);
    EXPECT_EQ(path->Text(), R"(a.b[2]["k"].c)");
    // An empty path is valid and has no parts; it stands for the config as a whole.
    EXPECT_TRUE(PropertyPath::Parse("")->parts.empty());
    // An empty name between or after dots, an index that is neither a number nor quoted, and a
    // bracket left open.
    for (const char* bad : {"a..b", "a.", "[x]", "a[1"}) EXPECT_FALSE(PropertyPath::Parse(bad)) << bad;
}

class AbPatchTest : public ConfigurationTest {};

TEST_F(AbPatchTest, BoundVariablesReachTheirConfigsAndJsonTextIsMergedAsAnObject) {
    using namespace Kivo::Sdk::OrvexConfiguration;
    ConfigInfo::Register<CohorixBindingsConfig>();
    ConfigInfo::Register<CohorixConfig>();
    LogCapture log;
    // An empty path binds SPEED to the whole config, which overlaps with SPEED_MAX on one member;
    // that is logged, but both stay in force. AGAIN repeats a path already bound and is ignored.
    Start(R"({"sdk-cohorix-bindings":{"Bindings":[
                {"CohorixVariableName":"SPEED","ConfigId":"test-speed","ConfigPropertyPath":""},
                {"CohorixVariableName":"SPEED_MAX","ConfigId":"test-speed","ConfigPropertyPath":"max"},
                {"CohorixVariableName":"AGAIN","ConfigId":"test-speed","ConfigPropertyPath":"max"},
                {"CohorixVariableName":"","ConfigId":"test-speed","ConfigPropertyPath":"name"}]}})",
          {std::make_shared<CohorixPatchSource>()});
    EXPECT_TRUE(log.Has("Inconsistent property binding detected. Cohorix parameter 'SPEED' and 'SPEED_MAX'"));
    EXPECT_TRUE(log.Has("The binding 'AGAIN' will be ignored."));
    auto speed = Config::GetHandle<SpeedConfig>();

    // The value of SPEED is a JSON text that holds JSON itself, so it has to be parsed a second
    // time before it can be merged as an object.
    KivoGames::Orvex::Config::Store().Update({{"SPEED", R"("{\"max\":7,\"name\":\"remote\"}")"}, {"SPEED_MAX", "8"}});
    KivoGames::Orvex::Config::SegmentationIdentifiers().ConfigHash = "h1";
    KivoGames::Orvex::Config::ConfigUpdated.Raise();
    RunFrames(2);
    speed->UpdateConfig();
    EXPECT_EQ(speed->Config().name, "remote");
    // SPEED brings 7 and SPEED_MAX, bound after it, brings 8, so the narrower binding has the last
    // word while the name from SPEED stays.
    EXPECT_EQ(speed->Config().max, 8);

    // A later answer without the variables leaves what was merged.
    KivoGames::Orvex::Config::SetStore(nullptr);
    KivoGames::Orvex::Config::SegmentationIdentifiers().ConfigHash = "h2";
    KivoGames::Orvex::Config::ConfigUpdated.Raise();
    RunFrames(2);
    // Reads through a new handle, which starts from the latest catalog; the older one would show
    // "remote" simply for not having been updated.
    EXPECT_EQ(Config::GetHandle<SpeedConfig>()->Config().name, "remote");
}

}  // namespace
