/*
 * Writes requests through DeviceLog and reads the file back as JSON, one record a line. Together
 * the tests pin the exact text of a record, the size cap and the behaviour on a disk fault.
 */
#include "platform/device_log/device_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files/files.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

// Parsing throws on a line that isn't whole JSON, so a record cut in half by trimming would fail
// the test. The ordered type keeps the keys as written, which lets dump() be compared as text.
std::vector<nlohmann::ordered_json> Records(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> records;
    std::istringstream lines(Files::Read(file));
    for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::ordered_json::parse(line));
    return records;
}

}  // namespace

TEST(DeviceLog, AppendsOneJsonObjectALine) {
    TempFolder temp;
    DeviceLog log(temp.Path(), "vibration");
    // The line break and quotes in the effect must be escaped, or the record would spread over two
    // lines.
    log.Append("vibrate", {{"milliseconds", 40}, {"amplitude", 0.5}, {"effect", "tick\n\"light\""}, {"repeat", false}});
    log.Append("cancel");

    EXPECT_EQ(log.Path(), temp.Path() / "device/vibration.jsonl");
    const auto records = Records(log.Path());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].dump(),
              R"({"request":"vibrate","milliseconds":40,"amplitude":0.5,"effect":"tick\n\"light\"","repeat":false})");
    EXPECT_EQ(records[1].dump(), R"({"request":"cancel"})");
}

TEST(DeviceLog, DropsTheOldestHalfPastTheCap) {
    TempFolder temp;
    constexpr std::size_t Cap = 1024;
    {
        DeviceLog log(temp.Path(), "analytics", Cap);
        // A record with a two-digit index takes 30 bytes and its line break, so 40 of them come to
        // about 1,230 bytes and pass the cap of 1,024 already here.
        for (int i = 0; i < 40; ++i) log.Append("event", {{"index", i}});
    }
    // A log made later over the same file knows its size and goes on from it.
    DeviceLog log(temp.Path(), "analytics", Cap);
    for (int i = 40; i < 100; ++i) {
        log.Append("event", {{"index", i}});
        // Checked after each append, because the cap must hold at every step and not just at the
        // end.
        ASSERT_LE(std::filesystem::file_size(log.Path()), Cap);
    }

    const auto records = Records(log.Path());
    ASSERT_GT(records.size(), 10u);
    EXPECT_EQ(records.back()["index"], 99);
    EXPECT_GT(records.front()["index"], 40);
    // Consecutive indexes show that trimming takes records from the front and leaves no gap.
    for (std::size_t i = 1; i < records.size(); ++i)
        EXPECT_EQ(records[i]["index"], records[i - 1]["index"].get<int>() + 1);
}

TEST(DeviceLog, ADiskFaultIsLoggedOnceAndNotThrown) {
    TempFolder temp;
    Files::Write(temp.Path() / "device", "a file where the folder should be");
    LogCapture capture;
    DeviceLog log(temp.Path(), "review");

    EXPECT_NO_THROW(log.Append("request review"));
    EXPECT_NO_THROW(log.Append("request review"));
    // One line for two failed appends: the second fault is swallowed silently.
    EXPECT_EQ(capture.lines.size(), 1u);
    EXPECT_TRUE(capture.Has("device"));
}
