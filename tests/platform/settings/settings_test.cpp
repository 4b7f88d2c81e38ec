/*
 * Checks how startup settings are read from a JSON file, changed by KEY=VALUE overrides and
 * refused when faulty. Good cases compare the loaded fields and the text of Describe. Faulty ones
 * go through a table, where each row's file and overrides are passed to Settings::Load and the
 * error text is searched. Both paths also check that the save password stays out of any text meant
 * for people.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "support/paths.h"

namespace {

// Exactly 15 characters, the length the loader asks for, with a space and a tilde to show that
// printable means more than letters and digits.
constexpr std::string_view Password = "Fixture~Pass 15";

/// A settings file with the shipped keys, and `extra` spliced in before the closing brace.
std::filesystem::path WriteSettings(const TempFolder& temp, std::string_view extra = "",
                                    std::string_view name = "settings.json") {
    const auto file = temp.Path() / name;
    // Doubled braces are fmt's escape for a literal brace. `extra` lands right after the last
    // value, so it must bring its own leading comma, as in `,"colour":"red"`.
    Files::Write(file, fmt::format(R"({{"savePassword":"{}","probeUrl":"","liveOpsUrl":"","adBackend":"dummy",)"
                                   R"("logLevel":"warning"{}}})",
                                   Password, extra));
    return file;
}

// Returns the error text of a load that should fail. If the load succeeds, the test is marked as
// failed and the empty text returned lets the caller's loop go on to the next row.
std::string LoadFailure(const std::filesystem::path& file, std::vector<std::string> overrides = {}) {
    try {
        Settings::Load(file, overrides);
    } catch (const SettingsError& error) {
        return error.what();
    }
    ADD_FAILURE() << "loaded without an error";
    return "";
}

}  // namespace

TEST(Settings, ShipsThePasswordAndTheDefaults) {
    const Settings settings = Settings::Load(BakedAssetsPath() / "settings.json");
    EXPECT_EQ(settings.savePassword.size(), 15u);
    EXPECT_EQ(settings.probeUrl, "");
    EXPECT_EQ(settings.liveOpsUrl, "");
    EXPECT_EQ(settings.adBackend, Settings::AdBackend::Dummy);
    EXPECT_EQ(settings.logLevel, Log::Level::Warning);
    // The description may be logged, so the password must not be found anywhere in it.
    EXPECT_EQ(settings.Describe().find(settings.savePassword), std::string::npos);
}

TEST(Settings, AppliesOverridesInOrder) {
    TempFolder temp;
    // logLevel appears twice and the later trace must win over info. The last address holds more
    // equals signs, so an override is split at the first one only.
    const std::vector<std::string> overrides{"logLevel=info", "probeUrl=http://127.0.0.1:8080/ping",
                                             "adBackend=network", "logLevel=trace",
                                             "liveOpsUrl=https://ops.example/x?a=b=c"};
    const Settings settings = Settings::Load(WriteSettings(temp), overrides);

    EXPECT_EQ(settings.savePassword, Password);
    EXPECT_EQ(settings.logLevel, Log::Level::Trace);
    EXPECT_EQ(settings.probeUrl, "http://127.0.0.1:8080/ping");
    EXPECT_EQ(settings.liveOpsUrl, "https://ops.example/x?a=b=c");
    EXPECT_EQ(settings.adBackend, Settings::AdBackend::Network);
    EXPECT_EQ(settings.Describe(),
              "probeUrl='http://127.0.0.1:8080/ping' liveOpsUrl='https://ops.example/x?a=b=c' adBackend=network "
              "logLevel=trace");
}

TEST(Settings, NamesTheFaultyKeyButNeverThePassword) {
    TempFolder temp;
    const auto good = WriteSettings(temp);
    struct Case {
        std::string name;
        std::filesystem::path file;
        std::vector<std::string> overrides;
        std::string expected;
    };
    // Writes a whole file of its own for rows whose fault the template of WriteSettings can't
    // express.
    const auto file = [&](std::string_view name, std::string_view content) {
        Files::Write(temp.Path() / name, content);
        return temp.Path() / name;
    };
    // Rows fail for one reason each. The overriding password has the right 15 characters, so it is
    // refused for its key and not its length; the one with a line break is also 15 long, so only
    // the unprintable character is at fault.
    const std::vector<Case> cases{
        {"password override", good, {fmt::format("savePassword={}", "other-pass-1234")}, "savePassword"},
        {"unknown override", good, {"volume=3"}, "'volume'"},
        {"no equals sign", good, {"logLevel"}, "KEY=VALUE"},
        {"bad level", good, {"logLevel=loud"}, "trace, info, warning, error"},
        {"bad backend", good, {"adBackend=real"}, "dummy, network"},
        {"not a web address", good, {"probeUrl=file:///etc/passwd"}, "probeUrl"},
        {"unknown key in the file", WriteSettings(temp, R"(,"colour":"red")", "colour.json"), {}, "'colour'"},
        {"short password", file("short.json", R"({"savePassword":"Fixture~Pass"})"), {}, "15 printable"},
        {"password with a line break",
         file("break.json", R"({"savePassword":"Fixture\nPass 15"})"),
         {},
         "15 printable"},
        {"no password", file("none.json", R"({"logLevel":"info"})"), {}, "lacks savePassword"},
        {"number for a text", file("number.json", R"({"savePassword":15})"), {}, "savePassword must be a text"},
        {"not JSON", file("cut.json", R"({"savePassword":)"), {}, "not valid JSON"},
        {"missing file", temp.Path() / "absent.json", {}, "absent.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = LoadFailure(c.file, c.overrides);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_EQ(message.find(Password), std::string::npos) << message;
        EXPECT_EQ(message.find("other-pass-1234"), std::string::npos) << message;
        // Catches a partial leak too: the short and broken passwords differ from the full one but
        // share this beginning.
        EXPECT_EQ(message.find("Fixture"), std::string::npos) << message;
    }
}
