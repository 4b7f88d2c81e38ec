/*
 * Checks the choice of language, the rendering of localised strings and the messages sent when
 * either changes. Localisation is static and picks its language lazily, so SetUp resets it and
 * fixes the environment before anything asks for a locale. A LocalizedString holds a table, an
 * entry and variables, and looks its text up anew in the selected language. Its subscribers get
 * the rendered text, and Label records what they were shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/localisation/localisation.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

struct Label : Component {
    std::vector<std::string> texts;
    void Show(const std::string& text) { texts.push_back(text); }
};

class LocalisationTest : public WorldTest {
protected:
    void SetUp() override {
        // The C locale names no language, so the starting language doesn't depend on the machine
        // running the tests.
        setenv("LC_ALL", "C", 1);
        Localisation::Reset();
        Localisation::SetFolder(TestSourcesPath() / "engine/localisation/fixtures/l10n");
    }

    Label& label = Object::Create("Label").Add<Label>();
};

TEST_F(LocalisationTest, ListsTheLocalesInTheirOrderAndStartsWithTheFirst) {
    const std::vector<Locale>& locales = Localisation::AvailableLocales();
    ASSERT_EQ(locales.size(), 3u);
    EXPECT_EQ(locales[1].code, "fr");
    EXPECT_EQ(locales[1].nativeName, "Français");
    EXPECT_EQ(locales[2].nativeName, "Deutsch");
    ASSERT_NE(Localisation::SelectedLocale(), nullptr);
    EXPECT_EQ(Localisation::SelectedLocale()->code, "en");
}

TEST_F(LocalisationTest, StartsInTheDevicesLanguageWhenItIsListed) {
    // This still works after SetUp because no locale has been asked for yet. The region is
    // ignored: fr_CA picks fr.
    setenv("LC_ALL", "fr_CA.UTF-8", 1);
    EXPECT_EQ(Localisation::SelectedLocale()->code, "fr");
    EXPECT_EQ(LocalizedString("General", "claim").GetText(), "Récupérer");
}

TEST_F(LocalisationTest, RendersVariablesInTheSelectedLanguage) {
    LocalizedString collected("General", "collected");
    collected.SetVariable("value1", 3);
    collected.SetVariable("value2", 40);
    LocalizedString reward("General", "reward");
    // The variable stays a localised string instead of becoming text here, so the pack's name
    // changes language along with the sentence around it.
    reward.SetVariable("value1", LocalizedString("General", "packName"));
    reward.SetVariable("value2", 2);
    LocalizedString money("General", "money");
    money.SetVariable("value", 1234567);
    EXPECT_EQ(collected.GetText(), "3 of 40 cards");
    EXPECT_EQ(reward.GetText(), "Foil Pack x2");
    EXPECT_EQ(money.GetText(), "1,234,567 Money");

    ASSERT_TRUE(Localisation::SetSelectedLocale("fr"));
    collected.SetVariable("value1", 4);  // replaces, in place
    EXPECT_EQ(collected.Variables().size(), 2u);
    EXPECT_EQ(collected.GetText(), "4 cartes sur 40");
    EXPECT_EQ(reward.GetText(), "Paquet brillant x2");
    EXPECT_EQ(money.GetText(), "1 234 567 pièces");
}

TEST_F(LocalisationTest, ListenersHearTheTextWhenTheySubscribeOnRefreshAndOnEachNewLanguage) {
    LocalizedString odds("General", "odds");
    odds.SetVariable("value", 12.5f);
    odds.Subscribe(&label, &Label::Show);
    // Setting a variable tells no one. The new value reaches the listener with Refresh, which lets
    // several variables change before one update.
    odds.SetVariable("value", 50);
    EXPECT_EQ(label.texts, (std::vector<std::string>{"12.5% chance"}));
    odds.Refresh();
    Localisation::SetSelectedLocale("fr");
    EXPECT_EQ(label.texts, (std::vector<std::string>{"12.5% chance", "50.0% chance", "50,0 % de chance"}));

    // Moved, it keeps its listeners; a copy has none; a listener ends with its owner.
    LocalizedString moved = std::move(odds);
    LocalizedString copy = moved;
    EXPECT_FALSE(copy.HasListeners());
    Localisation::SetSelectedLocale("en");
    EXPECT_EQ(label.texts.back(), "50.0% chance");
    // The label is gone after the next frame, so its texts are not read again below.
    Destroy(label.GetObject());
    RunFrames(1);
    Localisation::SetSelectedLocale("fr");
    EXPECT_FALSE(moved.HasListeners());
}

TEST_F(LocalisationTest, ANewSelectionIsAnnouncedOnceAndAnUnknownCodeChangesNothing) {
    std::vector<std::string> announced;
    Localisation::OnSelectedLocaleChanged.Add(&label, [&](const Locale& locale) { announced.push_back(locale.code); });
    // The first use picks the starting locale and announces it, which is where "en" comes from.
    // The listener has to be added before this.
    Localisation::AvailableLocales();
    LogCapture log;
    EXPECT_TRUE(Localisation::SetSelectedLocale("fr"));
    // Choosing the current language succeeds but isn't announced again.
    EXPECT_TRUE(Localisation::SetSelectedLocale("fr"));
    EXPECT_FALSE(Localisation::SetSelectedLocale("xx"));
    EXPECT_EQ(Localisation::SelectedLocale()->code, "fr");
    EXPECT_EQ(announced, (std::vector<std::string>{"en", "fr"}));
    EXPECT_TRUE(log.Has("no locale 'xx'"));
}

TEST_F(LocalisationTest, AMissingEntryOrTableShowsItsKeyAndWarnsOnce) {
    LogCapture log;
    const LocalizedString missing("General", "nowhere");
    EXPECT_EQ(missing.GetText(), "[nowhere]");
    EXPECT_EQ(missing.GetText(), "[nowhere]");
    Localisation::SetSelectedLocale("de");  // lists no tables at all
    // Each line makes a new LocalizedString, so the warning is remembered by Localisation, not by
    // the string.
    EXPECT_EQ(LocalizedString("General", "claim").GetText(), "[claim]");
    EXPECT_EQ(LocalizedString("General", "claim").GetText(), "[claim]");
    EXPECT_EQ(std::ranges::count_if(
                  log.lines, [](const std::string& line) { return line.find("'nowhere'") != std::string::npos; }),
              1);
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) {
                                        return line.find("no string table 'General' in 'de'") != std::string::npos;
                                    }),
              1);
}

TEST_F(LocalisationTest, InitialisesOnAWorkerAndHonoursASelectionAskedForMeanwhile) {
    Task<void> init = Localisation::InitializeSelectedLocale();
    EXPECT_FALSE(Localisation::IsInitialized());
    // The worker may still be reading at this point. The request must outlive the start-up, which
    // would otherwise settle on the first locale, en.
    EXPECT_TRUE(Localisation::SetSelectedLocale("de"));
    for (int frame = 0; frame < 600 && !init.IsDone(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(init.IsDone());
    init.Result();
    EXPECT_EQ(Localisation::SelectedLocale()->code, "de");
    // A second call finds everything ready and returns a finished task.
    EXPECT_TRUE(Localisation::InitializeSelectedLocale().IsDone());
}

TEST_F(LocalisationTest, IsAuthoredAsATableAndAnEntry) {
    LocalizedString read;
    Json::Read(R"({"table": "General", "entry": "claim"})", read, "test");
    EXPECT_EQ(read.GetText(), "Claim");
}

}  // namespace
