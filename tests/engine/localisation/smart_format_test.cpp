/*
 * Runs a table of patterns through SmartFormat in two locales and compares the text and the number
 * of problems reported. The French locale sets its own decimal and grouping marks, while the
 * English one uses the defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localisation/smart_format.h"

namespace {

struct Case {
    const char* pattern;
    std::vector<NamedVariable> variables;
    const char* english;
    const char* french;
    // Whether the pattern is expected to report a problem.
    bool problem = false;
};

TEST(SmartFormatTest, FillsSlotsAndWritesNumbersTheLocalesWay) {
    const Locale english{"en", "English", "English"};
    const Locale french{"fr", "French", "Français", ",", " "};
    // A float prints in its shortest form, 0.1 and not the digits of its double. D3 pads the
    // digits without counting the sign, N alone means two decimals, and number formats are ignored
    // for text. Faulty slots stay as written, but an unknown format still prints the plain number.
    const std::vector<Case> cases = {
        {"{value} cards", {{"value", 12}}, "12 cards", "12 cards"},
        {"{value1} of {value2}", {{"value1", 3}, {"value2", "ten"}}, "3 of ten", "3 of ten"},
        {"{value}", {{"value", 1.5f}}, "1.5", "1,5"},
        {"{value}", {{"value", 0.1f}}, "0.1", "0,1"},
        {"{value:F1}%", {{"value", 12.24}}, "12.2%", "12,2%"},
        {"{value:F0}", {{"value", 7}}, "7", "7"},
        {"{value:N0}", {{"value", 1234567}}, "1,234,567", "1 234 567"},
        {"{value:N0}", {{"value", -1234}}, "-1,234", "-1 234"},
        {"{value:N}", {{"value", 1234.5f}}, "1,234.50", "1 234,50"},
        {"{value:D3}", {{"value", -7}}, "-007", "-007"},
        {"{value:F2}", {{"value", "text"}}, "text", "text"},
        {"{{value}} {value}", {{"value", 1}}, "{value} 1", "{value} 1"},
        {"{other} left", {{"value", 1}}, "{other} left", "{other} left", true},
        {"{value:Q2}", {{"value", 5}}, "5", "5", true},
        {"half {value", {{"value", 5}}, "half {value", "half {value", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pattern);
        int problems = 0;
        const auto count = [&](std::string_view) { ++problems; };
        EXPECT_EQ(SmartFormat(test.pattern, test.variables, english, count), test.english);
        EXPECT_EQ(SmartFormat(test.pattern, test.variables, french, count), test.french);
        // One report from each of the two locales makes 2.
        EXPECT_EQ(problems, test.problem ? 2 : 0);
    }
}

}  // namespace
