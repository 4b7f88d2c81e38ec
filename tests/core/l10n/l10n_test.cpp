/*
 * Checks that localized text on UI labels is rendered with its variables, follows a change of
 * locale, and that a language selector steps through the locales while its label slides. The
 * selected locale and the tables are static state behind `Localisation`, so the fixture resets
 * them and names the fixture tables before a test builds its objects. The tests then change the
 * locale directly or through the selector, and read the outcome from the label on the same object.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/l10n/l10n.h"
#include "core/l10n/locale_switch.h"
#include "core/l10n/localized_label.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/label.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

class L10nTest : public WorldTest {
protected:
    void SetUp() override {
        // Pins the environment's locale, so a result doesn't depend on the language of the machine
        // that runs the tests.
        setenv("LC_ALL", "C", 1);
        // The reset comes first because the locale that an earlier test selected would otherwise
        // still be in force here.
        Localisation::Reset();
        Localisation::SetFolder(TestSourcesPath() / "engine/localisation/fixtures/l10n");
    }

    Label& MakeLabel(const std::string& name) {
        Object& object = Object::Create(name);
        object.transform.MakeRect();
        return object.Add<Label>();
    }
};

TEST_F(L10nTest, ALocalizedLabelFollowsTheLanguageAndItsVariables) {
    Label& label = MakeLabel("Counter");
    auto& localized = label.GetObject().Add<LocalizedLabel>();
    localized.SetText(L10n::General("collected"), {L10n::Int(3), L10n::Int(9)});
    EXPECT_EQ(label.Text(), "3 of 9 cards");
    Localisation::SetSelectedLocale("fr");
    EXPECT_NE(label.Text(), "3 of 9 cards") << "the label re-renders in the new language";
    // The French wording isn't pinned down, only that the variable 3 is still filled in after the
    // new render.
    EXPECT_NE(label.Text().find('3'), std::string::npos);

    localized.SetText(std::string("plain"));
    Localisation::SetSelectedLocale("en");
    EXPECT_EQ(label.Text(), "plain") << "a plain text no longer follows the language";
}

TEST_F(L10nTest, OneVariableIsValueAndSeveralAreNumbered) {
    LocalizedString one = L10n::General("money");
    L10n::AddVariables(one, {L10n::Int(1250)});
    EXPECT_EQ(one.GetText(), "1,250 Money");
    LocalizedString two = L10n::General("reward");
    L10n::AddVariables(two, {L10n::String("Gems"), L10n::Int(2)});
    EXPECT_EQ(two.GetText(), "Gems x2");
}

TEST_F(L10nTest, ADisabledLabelKeepsItsBindingAndCatchesUpWhenEnabled) {
    Label& label = MakeLabel("Claim");
    auto& localized = label.GetObject().Add<LocalizedLabel>();
    localized.SetText(L10n::General("claim"));
    const std::string english = label.Text();
    // Disabling only stops the updates: the French text is due from here on, but the label keeps
    // the English until the component is enabled, and no second `SetText` is needed then.
    localized.SetEnabled(false);
    Localisation::SetSelectedLocale("fr");
    EXPECT_EQ(label.Text(), english);
    localized.SetEnabled(true);
    EXPECT_NE(label.Text(), english);
}

TEST_F(L10nTest, TheLanguageSwitchWrapsRoundTheLanguagesWithASlide) {
    Object& object = Object::Create("Language");
    object.transform.MakeRect();
    object.Add<Label>();
    auto& selector = object.Add<LocaleSwitch>();
    // The tables are read on a worker thread; the selector fills in once they are.
    for (int i = 0; i < 500 && selector.Languages().size() == 1; ++i) {
        // Each try runs a frame and sleeps 2 ms, so 500 tries give the worker at least a second.
        // If it takes longer, the loop ends and the assertion below fails instead of the test
        // hanging.
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(selector.Languages(), (std::vector<std::string>{"English", "Français", "Deutsch"}));
    // Going back from index 0 wraps to the last of the three languages, index 2; the `Next`
    // further down wraps from 2 to 0.
    selector.Previous();
    RunSeconds(0.5f);
    EXPECT_EQ(selector.Selected(), 2);
    EXPECT_EQ(Localisation::SelectedLocale()->code, "de");
    EXPECT_EQ(object.Require<Label>().Text(), "Deutsch");
    selector.Next();
    RunSeconds(0.5f);
    EXPECT_EQ(selector.Selected(), 0);
    EXPECT_EQ(object.transform.Layout().anchoredPosition.x, 0) << "the label is back where it started";

    // A second press before the first slide's middle starts it again from the start: one language on, not two.
    selector.Next();
    RunSeconds(0.1f);
    selector.Next();
    RunSeconds(0.5f);
    EXPECT_EQ(selector.Selected(), 1);
    EXPECT_EQ(Localisation::SelectedLocale()->code, "fr");
    EXPECT_EQ(object.transform.Layout().anchoredPosition.x, 0);
}

}  // namespace
